/*
 * Adds up frames and their durations until a window is full, then keeps that total as the reading
 * while the next window fills.
 */
#include "devtools/FrameRateMeter.h"

#include "platform/core/Log.h"

#include <string>

namespace devtools {

namespace {

float checkedWindow(float seconds) {
    // Written as a positive test so that NaN, which fails every comparison, also takes the
    // default.
    if (seconds > 0) return seconds;
    platform::Log::warning("frame-rate window of " + std::to_string(seconds) + " s is not positive; using " +
                           std::to_string(FrameRateMeter::defaultWindowSeconds) + " s");
    return FrameRateMeter::defaultWindowSeconds;
}

}  // namespace

FrameRateMeter::FrameRateMeter(float windowSeconds) : window_(checkedWindow(windowSeconds)) {}

void FrameRateMeter::addFrame(float seconds) {
    ++frames_;
    seconds_ += seconds;
    // Windows end on whole frames: with 0.5 s and frames of 0.2 s, the third closes it at 0.6 s,
    // reading 3 / 0.6 = 5 fps.
    if (seconds_ < window_) return;
    windowFrames_ = frames_;
    windowSeconds_ = seconds_;
    frames_ = 0;
    seconds_ = 0;
}

float FrameRateMeter::framesPerSecond() const {
    const double seconds = readingSeconds();
    return seconds > 0 ? static_cast<float>(readingFrames() / seconds) : 0.0f;
}

float FrameRateMeter::frameMilliseconds() const {
    const int frames = readingFrames();
    return frames > 0 ? static_cast<float>(readingSeconds() * 1000.0 / frames) : 0.0f;
}

}  // namespace devtools
