#pragma once

#include "platform/core/Color.h"
#include "platform/gui/Sprite.h"
#include "platform/gui/UiElement.h"

namespace platform {

// A bar that shows a value between its minimum and maximum: the background over the whole
// rectangle, the fill over the part from the left edge that the value has reached. It only
// shows; nothing drags it. The value always stays within the range.
class UiSlider : public UiElement {
public:
    float value() const { return value_; }
    // Clamped into [minValue, maxValue].
    void setValue(float value);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // min <= max, or refused with a log line. The value is clamped into the new range.
    void setRange(float min, float max);
    // Where the value lies in the range, 0 to 1 (0 when the range is a single value).
    float normalizedValue() const;

    void setBackground(Sprite sprite, Color color);
    void setFill(Sprite sprite, Color color);

    void draw(DrawList& list, Rect rect, float scale) const override;

private:
    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    Sprite background_;
    Color backgroundColor_{0, 0, 0, 0.5f};
    Sprite fill_;
    Color fillColor_ = Color::white();
};

}  // namespace platform
