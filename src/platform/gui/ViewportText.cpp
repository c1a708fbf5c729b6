/*
 * Draws a text at the node's point, in a font size passed on without any scaling.
 */
#include "platform/gui/ViewportText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/gui/DrawList.h"

namespace platform {

void ViewportText::setFontSize(int pixels) {
    if (pixels < 1) {
        Log::error("viewport text on '" + gameObject().name() + "': font size " + std::to_string(pixels) + " refused");
        return;
    }
    fontSize_ = pixels;
}

void ViewportText::draw(DrawList& list, Vec2 screen) const {
    const Vec2 p = screenPoint(screen);
    // The rectangle has no size, so the text is placed against the point alone, by its anchor.
    list.addText({p.x, p.y, 0, 0}, text_, fontSize_, color_, anchor_);
}

}  // namespace platform
