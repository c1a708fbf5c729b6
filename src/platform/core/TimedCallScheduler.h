#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

class Behaviour;
class Clock;
class GameObject;

// Calls a behaviour's operations by the names it registered, after a delay of game clock,
// once or repeating. A call fires even if its behaviour was disabled meanwhile; it is
// dropped when the behaviour's object is destroyed, and one armed after the destroy was
// requested (later that frame, or in onDestroy) is never listed.
class TimedCallScheduler {
public:
    explicit TimedCallScheduler(const Clock& clock) : clock_(&clock) { entries_.reserve(32); }

    // period <= 0 means once.
    void schedule(Behaviour& owner, int callIndex, float delay, float period);
    void cancel(const Behaviour& owner, int callIndex);
    void cancelAll(const Behaviour& owner);
    void cancelAllOf(const GameObject& object);
    bool isPending(const Behaviour& owner, int callIndex) const;
    bool anyPending(const Behaviour& owner) const;
    // Fires the calls that have come due; runs in the sequence phase.
    void fireDue();
    // Forgets the cancelled calls, whatever the game speed; the engine does so before it
    // frees destroyed objects. Safe only outside fireDue.
    void purgeCancelled();

private:
    struct Entry {
        Behaviour* owner;
        int callIndex;
        double dueAt;
        float period;
        bool cancelled;
    };

    const Clock* clock_;
    std::vector<Entry> entries_;
    bool firing_ = false;
};

}  // namespace platform
