#pragma once

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Clock;
class Collider;
class GameObject;
class Random;
struct Collision;

// A piece of game logic on a scene object. The engine calls its hooks in the frame order
// that Engine::step documents; a behaviour that does not override a hook costs nothing there.
class Behaviour : public Component {
public:
    // When the object is created: at scene load after the whole scene is built, so every
    // object of the scene exists and has its editor values, but none has started.
    virtual void awake() {}
    // Once, just before the first update in which the behaviour is enabled; every awake
    // of its scene has run.
    virtual void start() {}
    // Each frame while enabled, in the update phase.
    virtual void update() { skipHook(Hook::Update); }
    // Each physics step while enabled, before the world is simulated.
    virtual void fixedUpdate() { skipHook(Hook::FixedUpdate); }
    // Each frame while enabled, after updates, sequences and timed calls.
    virtual void lateUpdate() { skipHook(Hook::LateUpdate); }
    // On each GUI pass while enabled (several a frame: layout, repaint, one per touch event).
    virtual void onGUI() { skipHook(Hook::OnGUI); }
    // When the behaviour becomes enabled on an active object, and when disabled or hidden.
    virtual void onEnable() {}
    virtual void onDisable() {}
    // Contact calls, sent after each physics step to every behaviour of an active object.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    // When the object is destroyed, before its components go.
    virtual void onDestroy() {}

    // Starts a sequence owned by this behaviour; it runs to its first wait at once.
    void startSequence(Sequence sequence);
    void stopAllSequences();

    // Timed calls by name: the class registers its operations, usually in its constructor.
    void registerCall(std::string name, std::function<void()> call);
    void invoke(std::string_view name, float delay);
    void invokeRepeating(std::string_view name, float firstDelay, float period);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;
    bool isInvoking() const;

    const Clock& clock() const;
    Random& random() const;

    // Engine side.
    enum class Hook : std::uint8_t { Update = 1, FixedUpdate = 2, LateUpdate = 4, OnGUI = 8 };
    bool usesHook(Hook h) const { return (skippedHooks_ & static_cast<std::uint8_t>(h)) == 0; }
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    void markAwoken() { awoken_ = true; }
    void markStarted() { started_ = true; }
    // Counts up as behaviours are added to the engine: the order of every per-frame call.
    std::uint64_t creationOrder() const { return creationOrder_; }
    void setCreationOrder(std::uint64_t order) { creationOrder_ = order; }
    void fireRegisteredCall(int index);

protected:
    void onEnabledChanged() override;

private:
    void skipHook(Hook h) { skippedHooks_ |= static_cast<std::uint8_t>(h); }
    int callIndex(std::string_view name) const;

    struct NamedCall {
        std::string name;
        std::function<void()> call;
    };
    std::vector<NamedCall> calls_;
    std::uint64_t creationOrder_ = 0;
    std::uint8_t skippedHooks_ = 0;
    bool awoken_ = false;
    bool started_ = false;
};

}  // namespace platform
