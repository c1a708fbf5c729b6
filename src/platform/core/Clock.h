#pragma once

#include <cstdint>

namespace platform {

// The game clock. `time` is scaled seconds since start; a frame's deltaTime is the real
// time since the last frame, capped, times the game speed. Physics steps are fixed.
class Clock {
public:
    static constexpr float fixedDeltaTime = 0.02f;
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;
    // Waits of game clock end when the clock is within this of their end, so that frame
    // times that do not add up exactly in floating point (ten frames of 0.1 s) still end
    // a 1-second wait on the tenth frame.
    static constexpr double dueTolerance = 1e-5;

    // Inside a physics step these read the step's time and length, as fixedUpdate expects.
    float time() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
    double timeAsDouble() const { return inFixedStep_ ? fixedTime_ : time_; }
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime : deltaTime_; }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // The game speed; 0 pauses the game clock, physics, sequences and timed calls.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    std::uint64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Engine side: starts a frame that took realSeconds.
    void beginFrame(float realSeconds);
    // Engine side: true while another physics step has come due; enters that step.
    bool enterNextFixedStep();
    void leaveFixedStep() { inFixedStep_ = false; }

private:
    double time_ = 0;
    double fixedTime_ = 0;
    double unscaledTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    std::uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace platform
