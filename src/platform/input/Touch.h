#pragma once

#include "platform/core/Vec2.h"

namespace platform {

// Began and Ended/Canceled each last exactly one frame; in between a touch is Moved in the
// frames its finger moved and Stationary in the others.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during one frame. Positions are screen pixels with the origin at
// the bottom-left, y up (the GUI, whose origin is top-left, flips them for its own use).
struct Touch {
    int fingerId = 0;
    Vec2 position;
    // Movement since the previous frame; since the press for a touch that began this frame.
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;

    // The finger is still down: the touch has neither ended nor been cancelled.
    constexpr bool held() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

}  // namespace platform
