#pragma once

namespace devtools {

// Frames per second and frame time, averaged over windows of real time so the figure is
// steady enough to read. Until the first window is complete it reads the frames so far.
class FrameRateMeter {
public:
    static constexpr float defaultWindowSeconds = 0.5f;

    // A window of zero or less (or NaN) is logged and the default one is used.
    explicit FrameRateMeter(float windowSeconds = defaultWindowSeconds);

    // One frame that took this much real time.
    void addFrame(float seconds);

    // Both read 0 before the first frame.
    float framesPerSecond() const;
    float frameMilliseconds() const;

private:
    bool readingFromWindow() const { return windowFrames_ > 0; }
    int readingFrames() const { return readingFromWindow() ? windowFrames_ : frames_; }
    double readingSeconds() const { return readingFromWindow() ? windowSeconds_ : seconds_; }

    float window_;
    int frames_ = 0;
    double seconds_ = 0;
    // The last complete window.
    int windowFrames_ = 0;
    double windowSeconds_ = 0;
};

}  // namespace devtools
