/*
 * Works out an object's screen rectangle from its parent's. The two setters store fractions and
 * offsets untouched by any screen size, and layoutIn combines them with the parent rectangle and
 * scale it is handed, so a resized screen needs no update here.
 */
#include "platform/gui/UiRect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// NaN fails both comparisons, so it is refused like a value out of range.
bool inUnitRange(float v) { return v >= 0 && v <= 1; }

bool validAnchors(Vec2 min, Vec2 max) {
    return inUnitRange(min.x) && inUnitRange(min.y) && inUnitRange(max.x) && inUnitRange(max.y) && min.x <= max.x &&
           min.y <= max.y;
}

}  // namespace

void UiRect::setAnchors(Vec2 min, Vec2 max) {
    if (!validAnchors(min, max)) {
        Log::error("UI rect on '" + gameObject().name() + "': anchors must lie in [0, 1] with min <= max; kept the old ones");
        return;
    }
    anchorMin_ = min;
    anchorMax_ = max;
}

void UiRect::setOffsets(Vec2 min, Vec2 max) {
    offsetMin_ = min;
    offsetMax_ = max;
}

Rect UiRect::layoutIn(Rect parent, float scale) const {
    const Vec2 origin{parent.x, parent.y};
    const Vec2 size{parent.width, parent.height};
    // With a parent at x 100 and 400 wide, both anchors at 0.5, offsets -50 and 50 and scale 2, x
    // runs from 300 - 100 = 200 to 300 + 100 = 400.
    const Vec2 min = origin + Vec2{anchorMin_.x * size.x, anchorMin_.y * size.y} + offsetMin_ * scale;
    const Vec2 max = origin + Vec2{anchorMax_.x * size.x, anchorMax_.y * size.y} + offsetMax_ * scale;
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace platform
