#pragma once

#include "platform/gui/Sprite.h"

namespace platform {
class UiImage;
}

namespace game {

// Shows the sprite on the image, and when the image is pinned to one point of its parent
// (a box of fixed size), makes the box as wide as the picture's own shape at the box's
// height, about the same centre: a name picture of a long name is wider than a short one's.
void showFitted(platform::UiImage& image, const platform::Sprite& sprite);

}  // namespace game
