#pragma once

#include "platform/core/Sequence.h"

#include <cstddef>
#include <vector>

namespace platform {

class Behaviour;
class Clock;
class GameObject;

// Runs every started sequence. A sequence belongs to the behaviour that started it and
// ends with that behaviour's object (destroyed or hidden); disabling the behaviour does
// not stop it.
class SequenceScheduler {
public:
    explicit SequenceScheduler(const Clock& clock) : clock_(&clock) { entries_.reserve(64); }
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;
    ~SequenceScheduler();

    const Clock& clock() const { return *clock_; }

    // Runs the sequence up to its first wait, then keeps it.
    void start(Sequence sequence, Behaviour& owner);
    // Resumes every sequence whose wait has come due; runs in the sequence phase.
    void resumeDue();
    void stopAllOf(const Behaviour& owner);
    void stopAllOf(const GameObject& object);
    int runningCount(const Behaviour& owner) const;
    std::size_t size() const;
    // Frees the frames of stopped sequences; safe only outside any resume.
    void purgeStopped();

private:
    struct Entry {
        Sequence::Handle handle;
        Behaviour* owner;
        bool stopped;
    };
    bool due(const Entry& e) const;

    const Clock* clock_;
    std::vector<Entry> entries_;
    int resumeDepth_ = 0;
};

}  // namespace platform
