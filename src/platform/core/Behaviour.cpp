/*
 * Connects a behaviour to the engine's services for sequences, timed calls, clock and random
 * numbers. Timed calls are registered by name, but the scheduler receives an index into calls_,
 * which fireRegisteredCall() later turns back into the function.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <string>

namespace platform {

void Behaviour::startSequence(Sequence sequence) { engine().sequences().start(std::move(sequence), *this); }

void Behaviour::stopAllSequences() { engine().sequences().stopAllOf(*this); }

void Behaviour::registerCall(std::string name, std::function<void()> call) {
    // A name registered again keeps its index, so a call already scheduled under it runs the new
    // function. Entries are not removed, which keeps the other indices valid too.
    int existing = callIndex(name);
    if (existing >= 0)
        calls_[existing].call = std::move(call);
    else
        calls_.push_back({std::move(name), std::move(call)});
}

int Behaviour::callIndex(std::string_view name) const {
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (calls_[i].name == name) return static_cast<int>(i);
    return -1;
}

// A period of 0 is what marks a single call here.
void Behaviour::invoke(std::string_view name, float delay) { invokeRepeating(name, delay, 0); }

void Behaviour::invokeRepeating(std::string_view name, float firstDelay, float period) {
    int index = callIndex(name);
    if (index < 0) {
        Log::error("no operation named '" + std::string(name) + "' to call on " + gameObject().name());
        return;
    }
    engine().timedCalls().schedule(*this, index, firstDelay, period);
}

void Behaviour::cancelInvoke(std::string_view name) {
    int index = callIndex(name);
    if (index >= 0) engine().timedCalls().cancel(*this, index);
}

void Behaviour::cancelInvoke() { engine().timedCalls().cancelAll(*this); }

bool Behaviour::isInvoking(std::string_view name) const {
    int index = callIndex(name);
    return index >= 0 && engine().timedCalls().isPending(*this, index);
}

bool Behaviour::isInvoking() const { return engine().timedCalls().anyPending(*this); }

void Behaviour::fireRegisteredCall(int index) {
    if (index >= 0 && index < static_cast<int>(calls_.size()) && calls_[index].call) calls_[index].call();
}

const Clock& Behaviour::clock() const { return engine().clock(); }

Random& Behaviour::random() const { return engine().random(); }

void Behaviour::onEnabledChanged() {
    // Comes before the early return, so the engine also hears of switches on inactive or not yet
    // awoken behaviours.
    engine().behaviourSwitched();
    // Before awake, the hook is held back: Engine::awakeOne calls onEnable itself after awake, if
    // the behaviour is then enabled and active.
    if (!awoken_ || !gameObject().activeInHierarchy()) return;
    if (enabled())
        onEnable();
    else
        onDisable();
}

}  // namespace platform
