/*
 * Registers the element with the Gui's viewport layer and derives its place and drawing order from
 * the node's position. Nothing is cached, so a moved node shows up in the next call.
 */
#include "platform/gui/ViewportElement.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/gui/Gui.h"

namespace platform {

void ViewportElement::onAttach() {
    if (Gui* gui = engine().system<Gui>())
        gui->viewport().add(*this);
    else
        Log::error("viewport element on '" + gameObject().name() +
                   "' will never show: the engine has no Gui system (add it before building scenes)");
}

Vec2 ViewportElement::viewportPoint() const {
    const Vec3 p = transform().position();
    return {p.x, p.y};
}

float ViewportElement::depth() const { return transform().position().z; }

Vec2 ViewportElement::screenPoint(Vec2 screen) const {
    const Vec2 v = viewportPoint();
    // The y axis flips here: on a 1280 by 720 screen the viewport point (0.5, 0.25) becomes (640,
    // 720 - 180) = (640, 540).
    return {v.x * screen.x, screen.y - v.y * screen.y};
}

}  // namespace platform
