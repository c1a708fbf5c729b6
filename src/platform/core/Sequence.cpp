/*
 * Manages the coroutine frame's lifetime and records each wait. A wait stores its end time and the
 * current frame number in the promise, where SequenceScheduler::due reads them.
 */
#include "platform/core/Sequence.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/SequenceScheduler.h"

#include <exception>

namespace platform {

void Sequence::promise_type::unhandled_exception() noexcept {
    Log::error("an exception escaped a sequence");
    std::terminate();
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

// The clock is reached through the promise, so its scheduler must be set before the first resume.
void WaitSeconds::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.resumeAt = p.scheduler->clock().timeAsDouble() + seconds;
    p.waitedInFrame = p.scheduler->clock().frameCount();
}

void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    // Already due by time; only the frame number holds it back.
    p.resumeAt = p.scheduler->clock().timeAsDouble();
    p.waitedInFrame = p.scheduler->clock().frameCount();
}

}  // namespace platform
