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
    // A small tolerance keeps float rounding from dropping a step that is due on the dot.
    if (fixedTime_ + fixedDeltaTime > time_ + 1e-7) return false;
    fixedTime_ += fixedDeltaTime;
    inFixedStep_ = true;
    return true;
}

}  // namespace platform
