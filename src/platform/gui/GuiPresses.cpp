/*
 * Records each finger whose press it is given, so that controls can compare where a touch started
 * with where it is now. The caller puts begin() and end() around each touch pass, and the records
 * last between frames until the finger lifts or is cancelled.
 */
#include "platform/gui/GuiPresses.h"

#include <algorithm>

namespace platform {

GuiPresses::GuiPresses() { presses_.reserve(16); }

void GuiPresses::begin(const GuiEvent& event) {
    if (event.type == GuiEventType::TouchDown) {
        presses_.push_back({event.fingerId, event.position, event.position});
        return;
    }
    // A finger whose press was not recorded matches nothing here, so its moves and lift have no
    // effect.
    for (Press& p : presses_)
        if (p.fingerId == event.fingerId) p.at = event.position;
}

void GuiPresses::end(const GuiEvent& event) {
    if (event.type == GuiEventType::TouchUp || event.type == GuiEventType::TouchCancel)
        std::erase_if(presses_, [&](const Press& p) { return p.fingerId == event.fingerId; });
}

// For a rect covering x 0 to 100, a finger going down at 50 and lifting at 150 gives false, and so
// does one going from 150 to 50.
bool GuiPresses::releasedInside(Rect rect, const GuiEvent& event) const {
    if (event.type != GuiEventType::TouchUp) return false;
    const Press* p = find(event.fingerId);
    return p && rect.contains(p->downAt) && rect.contains(event.position);
}

bool GuiPresses::heldInside(Rect rect) const {
    return std::any_of(presses_.begin(), presses_.end(),
                       [&](const Press& p) { return rect.contains(p.downAt) && rect.contains(p.at); });
}

const GuiPresses::Press* GuiPresses::find(int fingerId) const {
    auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.fingerId == fingerId; });
    return it == presses_.end() ? nullptr : &*it;
}

}  // namespace platform
