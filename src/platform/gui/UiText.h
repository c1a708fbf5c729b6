#pragma once

#include "platform/core/Color.h"
#include "platform/gui/TextAnchor.h"
#include "platform/gui/UiElement.h"

#include <string>
#include <string_view>

namespace platform {

// A text placed in its object's rectangle by its alignment. The font size is in reference
// pixels and grows and shrinks with the canvas.
class UiText : public UiElement {
public:
    const std::string& text() const { return text_; }
    // Reuses the text's storage, so a label rewritten every frame costs no allocation.
    void setText(std::string_view text) { text_.assign(text); }
    int fontSize() const { return fontSize_; }
    // 1 or more, or refused with a log line.
    void setFontSize(int size);
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor alignment) { alignment_ = alignment; }

    void draw(DrawList& list, Rect rect, float scale) const override;

private:
    std::string text_;
    int fontSize_ = 14;
    Color color_ = Color::black();
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace platform
