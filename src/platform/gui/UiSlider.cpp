/*
 * Keeps a value inside a range and draws it as two images, the background first so that the fill
 * lies over it. Both setters end in the same clamp, which is what lets draw take normalizedValue
 * as a fraction of the width.
 */
#include "platform/gui/UiSlider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/gui/DrawList.h"

namespace platform {

void UiSlider::setValue(float value) { value_ = mathf::clamp(value, min_, max_); }

void UiSlider::setRange(float min, float max) {
    // Written as a negation so that a NaN bound is refused too.
    if (!(min <= max)) {
        Log::error("UI slider on '" + gameObject().name() + "': a range needs min <= max; kept the old one");
        return;
    }
    min_ = min;
    max_ = max;
    // The old value may lie outside the new range: 0.8 becomes 2 when the range turns into 2 to 5.
    setValue(value_);
}

// In a range of 10 to 20 a value of 15 gives 0.5. A single-value range would divide by zero, hence
// the test.
float UiSlider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void UiSlider::setBackground(Sprite sprite, Color color) {
    background_ = std::move(sprite);
    backgroundColor_ = color;
}

void UiSlider::setFill(Sprite sprite, Color color) {
    fill_ = std::move(sprite);
    fillColor_ = color;
}

void UiSlider::draw(DrawList& list, Rect rect, float /*scale*/) const {
    list.addImage(rect, background_.texture.get(), backgroundColor_, background_.uv);
    const Rect filled{rect.x, rect.y, rect.width * normalizedValue(), rect.height};
    list.addImage(filled, fill_.texture.get(), fillColor_, fill_.uv);
}

}  // namespace platform
