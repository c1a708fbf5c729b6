#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"
#include "platform/gui/GuiEvent.h"

#include <vector>

namespace platform {

// The fingers the immediate-mode GUI has seen go down, where they went down and where they
// are, so a button can tell a press that started on it from one that slid onto it.
// Immediate-mode controls keep no identity between passes; the rectangle is the control.
class GuiPresses {
public:
    GuiPresses();

    // Before a touch pass: a down is remembered, a move followed.
    void begin(const GuiEvent& event);
    // After a touch pass: a lifted or cancelled finger is forgotten.
    void end(const GuiEvent& event);

    // The event is the lift of a finger that went down inside rect and lifted inside it.
    bool releasedInside(Rect rect, const GuiEvent& event) const;
    // A finger that went down inside rect is down inside it now.
    bool heldInside(Rect rect) const;

private:
    struct Press {
        int fingerId;
        Vec2 downAt;
        Vec2 at;
    };

    const Press* find(int fingerId) const;

    std::vector<Press> presses_;
};

}  // namespace platform
