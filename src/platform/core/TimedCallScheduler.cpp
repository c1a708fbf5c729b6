/*
 * Keeps a list of delayed calls, each naming a behaviour and the index of one of its registered
 * calls, and fires them by game clock. Cancelling only marks an entry, so the list keeps its
 * positions while fireDue walks it. purgeCancelled then closes the gaps, keeping the order in
 * which calls were scheduled.
 */
#include "platform/core/TimedCallScheduler.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"

#include <algorithm>

namespace platform {

void TimedCallScheduler::schedule(Behaviour& owner, int callIndex, float delay, float period) {
    if (owner.gameObject().isDestroyed()) return;
    // A negative delay counts as zero.
    entries_.push_back({&owner, callIndex, clock_->timeAsDouble() + std::max(delay, 0.0f), period, false});
}

void TimedCallScheduler::cancel(const Behaviour& owner, int callIndex) {
    for (Entry& e : entries_)
        if (e.owner == &owner && e.callIndex == callIndex) e.cancelled = true;
}

void TimedCallScheduler::cancelAll(const Behaviour& owner) {
    for (Entry& e : entries_)
        if (e.owner == &owner) e.cancelled = true;
}

// A cancelled entry may outlive its owner until the next compaction: it is never looked into.
void TimedCallScheduler::cancelAllOf(const GameObject& object) {
    for (Entry& e : entries_)
        if (!e.cancelled && &e.owner->gameObject() == &object) e.cancelled = true;
}

bool TimedCallScheduler::isPending(const Behaviour& owner, int callIndex) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.owner == &owner && e.callIndex == callIndex && !e.cancelled;
    });
}

bool TimedCallScheduler::anyPending(const Behaviour& owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.owner == &owner && !e.cancelled; });
}

void TimedCallScheduler::fireDue() {
    firing_ = true;
    const double now = clock_->timeAsDouble() + Clock::dueTolerance;
    // Calls scheduled by a firing call wait for a later pass.
    const std::size_t count = entries_.size();
    // Indexed afresh at each step, since a fired call may schedule another and move the vector's
    // storage.
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].cancelled || entries_[i].dueAt > now) continue;
        // The entry is settled before the call runs, so a one-shot is no longer pending inside its
        // own call, and a repeating call can cancel itself. The next due time counts from the last
        // one, not from now: period 0.5, due at 2.0 and fired at 2.1, comes due again at 2.5.
        if (entries_[i].period > 0)
            entries_[i].dueAt += entries_[i].period;
        else
            entries_[i].cancelled = true;
        Behaviour* owner = entries_[i].owner;
        owner->fireRegisteredCall(entries_[i].callIndex);
    }
    firing_ = false;
    purgeCancelled();
}

void TimedCallScheduler::purgeCancelled() {
    // Compacting during a pass would shift the entries under fireDue's index.
    if (firing_) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].cancelled) entries_[kept++] = entries_[i];
    entries_.resize(kept);
}

}  // namespace platform
