#pragma once

#include "platform/core/Color.h"
#include "platform/gui/TextAnchor.h"
#include "platform/gui/ViewportElement.h"

#include <string>
#include <string_view>

namespace platform {

// A text in screen space, its anchor corner (upper-left by default) at the node's point,
// with a font size in screen pixels that does not follow the screen size.
class ViewportText : public ViewportElement {
public:
    const std::string& text() const { return text_; }
    // Reuses the text's storage, so a label rewritten every frame costs no allocation.
    void setText(std::string_view text) { text_.assign(text); }
    int fontSize() const { return fontSize_; }
    // 1 or more, or refused with a log line.
    void setFontSize(int pixels);
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    TextAnchor anchor() const { return anchor_; }
    void setAnchor(TextAnchor anchor) { anchor_ = anchor; }

    void draw(DrawList& list, Vec2 screen) const override;

private:
    std::string text_;
    int fontSize_ = 16;
    Color color_ = Color::white();
    TextAnchor anchor_ = TextAnchor::UpperLeft;
};

}  // namespace platform
