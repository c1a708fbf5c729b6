#pragma once

#include "devtools/DeveloperOverlay.h"
#include "devtools/FrameRateMeter.h"

namespace devtools {

// Frames per second and frame time in the top-left corner, on a dim panel so it reads over
// the pitch, the sky or a menu alike. It measures real time, not the game clock, so a
// paused or slowed game still shows how fast the machine draws. Frames longer than the
// clock's cap of 1/3 s count as 1/3 s. Toggled by F.
class FrameRateDisplay : public DeveloperOverlay {
public:
    FrameRateDisplay() : DeveloperOverlay(platform::Key::F) {}

    float framesPerSecond() const { return meter_.framesPerSecond(); }
    float frameMilliseconds() const { return meter_.frameMilliseconds(); }

private:
    void sample() override;
    void draw(platform::Gui& gui) override;

    FrameRateMeter meter_;
};

}  // namespace devtools
