/*
 * Puts a sprite on an image, then widens or narrows the image's rectangle to the sprite's
 * proportions, leaving its height and its horizontal centre as they were.
 */
#include "menus/PictureFit.h"

#include "platform/core/GameObject.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRect.h"
#include "platform/render/Texture.h"

namespace game {

void showFitted(platform::UiImage& image, const platform::Sprite& sprite) {
    image.setSprite(sprite);
    auto* rect = image.gameObject().getComponent<platform::UiRect>();
    // The offsets between two different anchors are margins, not a size, so a stretched rectangle
    // keeps its shape.
    if (!rect || !sprite.texture || sprite.texture->height() <= 0 || rect->anchorMin() != rect->anchorMax()) return;
    const float pictureWidth = static_cast<float>(sprite.texture->width()) * sprite.uv.width;
    const float pictureHeight = static_cast<float>(sprite.texture->height()) * sprite.uv.height;
    if (pictureHeight <= 0) return;
    const platform::Vec2 low = rect->offsetMin(), high = rect->offsetMax();
    const float height = high.y - low.y;
    const float centre = (low.x + high.x) / 2;
    // A 200 by 50 picture in a box 40 high gives a half width of 80.
    const float halfWidth = height * pictureWidth / pictureHeight / 2;
    rect->setOffsets({centre - halfWidth, low.y}, {centre + halfWidth, high.y});
}

}  // namespace game
