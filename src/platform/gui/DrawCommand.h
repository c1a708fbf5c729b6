#pragma once

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/gui/TextAnchor.h"

#include <cstdint>

namespace platform {

class Texture;

// The whole of a texture, as a part of it.
inline constexpr Rect wholeTextureUv{0, 0, 1, 1};

enum class DrawKind : std::uint8_t { Image, Text };

// One thing the renderer draws over the 3D view. Rectangles are screen pixels with the
// origin at the top-left, y down.
struct DrawCommand {
    DrawKind kind = DrawKind::Image;
    Rect rect;
    // Image: stretched over rect; none means rect is filled with the colour alone.
    const Texture* texture = nullptr;
    // Image: the part of the texture, u from the left, v from the bottom row.
    Rect uv = wholeTextureUv;
    // Image: tint. Text: text colour.
    Color color;
    // Text: size in pixels, and where the text sits in rect.
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Text: where its characters are in the list's text store (DrawList::textOf).
    std::uint32_t textStart = 0;
    std::uint32_t textLength = 0;
};

}  // namespace platform
