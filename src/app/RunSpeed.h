#pragma once

#include <chrono>

namespace app {

// Times a headless run in two parts: the start-up, from the timer's making to the end of the
// run's first frame (the systems, the first scene's build and its first step), and the frames
// after it, whose speed is simulated seconds per wall-clock second. The start-up says nothing
// of how fast a match plays, and counted in, it would hide it.
class RunSpeed {
public:
    RunSpeed();

    // After every frame of the run, with the frames stepped so far.
    void frameDone(long frames);

    double startUpSeconds() const;
    // Of the frames after the first, each `frameSeconds` of game time.
    double simulatedSecondsPerSecond(float frameSeconds) const;

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point begun_;
    Clock::time_point firstFrameDone_;
    Clock::time_point lastFrameDone_;
    long framesAfterFirst_ = 0;
};

}  // namespace app
