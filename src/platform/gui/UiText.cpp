/*
 * Draws a text whose font size follows the canvas scale.
 */
#include "platform/gui/UiText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/gui/DrawList.h"

#include <algorithm>
#include <cmath>

namespace platform {

void UiText::setFontSize(int size) {
    if (size < 1) {
        Log::error("UI text on '" + gameObject().name() + "': font size " + std::to_string(size) + " refused");
        return;
    }
    fontSize_ = size;
}

void UiText::draw(DrawList& list, Rect rect, float scale) const {
    // Size 14 at scale 1.5 gives 21 pixels. At scale 0.02 the product 0.28 rounds to 0, and the
    // lower bound lifts it to 1.
    const int pixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * scale)));
    list.addText(rect, text_, pixels, color_, alignment_);
}

}  // namespace platform
