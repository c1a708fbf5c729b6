#pragma once

#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"

namespace platform {

// Where a UI object sits inside its parent's rectangle (the screen, for the canvas's own
// children). Anchors are fractions of the parent rectangle, (0, 0) its top-left corner and
// (1, 1) its bottom-right; the offsets move the object's top-left and bottom-right corners
// away from their anchors, in the canvas's reference pixels. Equal anchors pin an object
// of fixed size to that point of its parent; anchors apart stretch it with the parent. An
// object without a UiRect takes its parent's rectangle; so does a new UiRect.
class UiRect : public Component {
public:
    // Each coordinate in [0, 1] and min <= max, or refused with a log line.
    void setAnchors(Vec2 min, Vec2 max);
    void setOffsets(Vec2 min, Vec2 max);
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 offsetMin() const { return offsetMin_; }
    Vec2 offsetMax() const { return offsetMax_; }

    // The object's rectangle in screen pixels, given its parent's and the canvas's scale.
    Rect layoutIn(Rect parent, float scale) const;

private:
    Vec2 anchorMin_{0, 0};
    Vec2 anchorMax_{1, 1};
    Vec2 offsetMin_;
    Vec2 offsetMax_;
};

}  // namespace platform
