#include "platform/core/Clock.h"

#include <algorithm>

namespace platform {

void Clock::beginFrame(float realSeconds) {
    float real = std::clamp(realSeconds, 0.0f, maximumDeltaTime);
    ++frameCount_;
    unscaledDeltaTime_ = real;
    unscaledTime_ += real;
    deltaTime_ = real * timeScale_;
    time_ += deltaTime_;
}

bool Clock::enterNextFixedStep() {
    // Without the tolerance, fifty frames of 0.02 s would run only forty-nine steps.
    if (fixedTime_ + fixedDeltaTime > time_ + dueTolerance) return false;
    fixedTime_ += fixedDeltaTime;
    inFixedStep_ = true;
    return true;
}

}  // namespace platform
