/*
 * Joins the Gui's UI system on attach and computes the scale from reference pixels to screen
 * pixels. The setters keep the previous value when they refuse one, so scaleFor() never divides by
 * zero.
 */
#include "platform/gui/UiCanvas.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/gui/Gui.h"

#include <cmath>

namespace platform {

void UiCanvas::onAttach() {
    if (Gui* gui = engine().system<Gui>())
        gui->ui().addCanvas(*this);
    else
        Log::error("UI canvas on '" + gameObject().name() +
                   "' will never show: the engine has no Gui system (add it before building scenes)");
}

void UiCanvas::setReferenceResolution(Vec2 resolution) {
    // Negating the whole test also refuses NaN, which fails every comparison.
    if (!(resolution.x > 0 && resolution.y > 0)) {
        Log::error("UI canvas on '" + gameObject().name() + "': a reference resolution needs both sides above 0");
        return;
    }
    reference_ = resolution;
}

void UiCanvas::setMatchWidthOrHeight(float match) {
    if (!(match >= 0 && match <= 1)) {
        Log::error("UI canvas on '" + gameObject().name() + "': match width or height must be in [0, 1]");
        return;
    }
    match_ = match;
}

// With the default 1280 by 720 reference, a 2560 by 720 screen has ratios 2 and 1, so match 0
// gives 2, match 1 gives 1 and match 0.5 gives about 1.41.
float UiCanvas::scaleFor(Vec2 screen) const {
    const float byWidth = screen.x / reference_.x;
    const float byHeight = screen.y / reference_.y;
    // Blended in log space, so a screen twice as wide and half as high keeps scale 1 at 0.5.
    return std::pow(byWidth, 1 - match_) * std::pow(byHeight, match_);
}

}  // namespace platform
