#pragma once

#include "platform/core/Rect.h"
#include "platform/gui/DrawCommand.h"

#include <memory>

namespace platform {

class Texture;

// A picture for the UI: a texture, or a part of one. The part is in texture coordinates,
// u from the left edge, v from the bottom row, the whole texture by default.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    Rect uv = wholeTextureUv;

    bool operator==(const Sprite&) const = default;
};

}  // namespace platform
