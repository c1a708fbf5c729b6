#pragma once

#include "platform/core/Vec2.h"
#include "platform/input/Touch.h"

namespace platform {

// One change a touch went through during a frame: its press (Began), its first move of the
// frame (Moved; later moves in the same frame fold into it), its lift (Ended) or its
// cancellation (Canceled). Position in screen pixels, origin bottom-left.
struct TouchEvent {
    int fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace platform
