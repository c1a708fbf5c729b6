/*
 * Keeps three time marks, the making, the first frame's end and the latest frame's end, and
 * derives both figures from them on request.
 */
#include "app/RunSpeed.h"

namespace app {

namespace {

double secondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

RunSpeed::RunSpeed() : begun_(Clock::now()), firstFrameDone_(begun_), lastFrameDone_(begun_) {}

void RunSpeed::frameDone(long frames) {
    lastFrameDone_ = Clock::now();
    if (frames <= 1) firstFrameDone_ = lastFrameDone_;
    framesAfterFirst_ = frames > 1 ? frames - 1 : 0;
}

double RunSpeed::startUpSeconds() const { return secondsBetween(begun_, firstFrameDone_); }

double RunSpeed::simulatedSecondsPerSecond(float frameSeconds) const {
    const double wall = secondsBetween(firstFrameDone_, lastFrameDone_);
    // For 601 frames of 1/60 s, the 600 after the first make 10 simulated seconds; over 2 s of
    // wall time that is 5.
    return wall > 0 ? static_cast<double>(framesAfterFirst_) * frameSeconds / wall : 0.0;
}

}  // namespace app
