#pragma once

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/gui/DrawCommand.h"
#include "platform/gui/TextAnchor.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Texture;

// What the GUI draws this frame, in drawing order, for the renderer to put over the 3D view.
// Texts live in one store of characters that is reused frame after frame, so filling the
// list allocates nothing once it has seen a busy frame.
class DrawList {
public:
    DrawList();

    void clear();
    // No texture fills rect with the tint.
    void addImage(Rect rect, const Texture* texture, Color tint, Rect uv = wholeTextureUv);
    // An empty text adds nothing.
    void addText(Rect rect, std::string_view text, int fontSize, Color color, TextAnchor alignment);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::size_t size() const { return commands_.size(); }
    bool empty() const { return commands_.empty(); }
    std::string_view textOf(const DrawCommand& command) const;

private:
    std::vector<DrawCommand> commands_;
    std::string text_;
};

}  // namespace platform
