/*
 * Takes over coroutine frames from started sequences and resumes them as their waits come due.
 * Stopping only marks an entry; its frame is destroyed later by purgeStopped, because a stop may
 * come from inside a running sequence. The resume depth, raised around each resume, holds that
 * purge back until no sequence is on the stack.
 */
#include "platform/core/SequenceScheduler.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"

#include <algorithm>

namespace platform {

SequenceScheduler::~SequenceScheduler() {
    for (Entry& e : entries_) e.handle.destroy();
}

void SequenceScheduler::start(Sequence sequence, Behaviour& owner) {
    Sequence::Handle h = sequence.release();
    if (!h) return;
    // Set before the first resume, since the awaiters read the clock through it.
    h.promise().scheduler = this;
    ++resumeDepth_;
    h.resume();
    --resumeDepth_;
    // A sequence that hid or destroyed its own object in its first steps ends there.
    if (h.done() || !owner.gameObject().activeInHierarchy() || owner.gameObject().isDestroyed()) {
        h.destroy();
        return;
    }
    entries_.push_back({h, &owner, false});
}

bool SequenceScheduler::due(const Entry& e) const {
    const auto& p = e.handle.promise();
    // The frame test makes even waitSeconds(0) give up the rest of its frame.
    return clock_->frameCount() > p.waitedInFrame && clock_->timeAsDouble() + Clock::dueTolerance >= p.resumeAt;
}

void SequenceScheduler::resumeDue() {
    ++resumeDepth_;
    // Sequences started while resuming are appended and wait for the next frame.
    const std::size_t count = entries_.size();
    // Entries are reached by index because a resumed sequence may start another, and the push_back
    // can move the vector's storage.
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped || !due(entries_[i])) continue;
        Sequence::Handle h = entries_[i].handle;
        h.resume();
        if (h.done()) entries_[i].stopped = true;
    }
    // Lowered before the purge, which would otherwise return at once.
    --resumeDepth_;
    purgeStopped();
}

void SequenceScheduler::purgeStopped() {
    if (resumeDepth_ > 0) return;
    // Compacted in place, in start order, so that the frame path allocates nothing.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].stopped)
            entries_[i].handle.destroy();
        else
            entries_[kept++] = entries_[i];
    }
    entries_.resize(kept);
}

void SequenceScheduler::stopAllOf(const Behaviour& owner) {
    for (Entry& e : entries_)
        if (e.owner == &owner) e.stopped = true;
}

void SequenceScheduler::stopAllOf(const GameObject& object) {
    // The stopped test comes first so that a stopped entry's owner is not dereferenced; the
    // overload above only compares pointers.
    for (Entry& e : entries_)
        if (!e.stopped && &e.owner->gameObject() == &object) e.stopped = true;
}

int SequenceScheduler::runningCount(const Behaviour& owner) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const Entry& e) { return e.owner == &owner && !e.stopped; }));
}

std::size_t SequenceScheduler::size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

}  // namespace platform
