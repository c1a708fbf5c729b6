/*
 * Collects draw commands in call order and appends the characters of their texts to one shared
 * string. A text command refers to its characters by offset and length, so it survives the string
 * growing, but not a clear().
 */
#include "platform/gui/DrawList.h"

namespace platform {

DrawList::DrawList() {
    commands_.reserve(256);
    text_.reserve(4096);
}

void DrawList::clear() {
    commands_.clear();
    text_.clear();
}

void DrawList::addImage(Rect rect, const Texture* texture, Color tint, Rect uv) {
    DrawCommand c;
    c.kind = DrawKind::Image;
    c.rect = rect;
    c.texture = texture;
    c.uv = uv;
    c.color = tint;
    commands_.push_back(c);
}

void DrawList::addText(Rect rect, std::string_view text, int fontSize, Color color, TextAnchor alignment) {
    if (text.empty()) return;
    DrawCommand c;
    c.kind = DrawKind::Text;
    c.rect = rect;
    c.color = color;
    c.fontSize = fontSize;
    c.alignment = alignment;
    // Taken before the append: when "Play" is stored first, a following "Quit" gets start 4 and
    // length 4.
    c.textStart = static_cast<std::uint32_t>(text_.size());
    c.textLength = static_cast<std::uint32_t>(text.size());
    text_.append(text);
    commands_.push_back(c);
}

std::string_view DrawList::textOf(const DrawCommand& command) const {
    // The view returned points into text_, so use it before the next addText() or clear().
    if (command.kind != DrawKind::Text || command.textStart + command.textLength > text_.size()) return {};
    return std::string_view(text_).substr(command.textStart, command.textLength);
}

}  // namespace platform
