#pragma once

#include "platform/core/Component.h"
#include "platform/core/Rect.h"

namespace platform {

class DrawList;

// Something a UI object shows or does inside its rectangle (see UiRect): a picture, a text,
// a button, a slider. Elements of one object share its rectangle; a disabled element is
// neither drawn nor touched, but its object's children still are.
class UiElement : public Component {
public:
    // Adds the element's look; rect is its object's rectangle on the screen and scale the
    // canvas's screen pixels per reference pixel.
    virtual void draw(DrawList& /*list*/, Rect /*rect*/, float /*scale*/) const {}
    // A finger landing on it stops there, hiding what lies beneath from that touch.
    virtual bool catchesTouches() const { return false; }
};

}  // namespace platform
