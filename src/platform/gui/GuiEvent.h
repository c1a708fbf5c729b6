#pragma once

#include "platform/core/Vec2.h"

namespace platform {

// What a GUI pass is for. None outside the passes.
enum class GuiEventType { None, Layout, Repaint, TouchDown, TouchMove, TouchUp, TouchCancel };

// The event of the running GUI pass. Touch events carry the finger and its position in
// GUI coordinates: screen pixels, origin top-left, y down.
struct GuiEvent {
    static constexpr int noFinger = -1;

    GuiEventType type = GuiEventType::None;
    Vec2 position;
    int fingerId = noFinger;
};

}  // namespace platform
