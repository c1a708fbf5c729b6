/*
 * Adds the sprite to the draw list, stretched over the whole rectangle and tinted.
 */
#include "platform/gui/UiImage.h"

#include "platform/gui/DrawList.h"

namespace platform {

void UiImage::draw(DrawList& list, Rect rect, float /*scale*/) const {
    list.addImage(rect, sprite_.texture.get(), color_, sprite_.uv);
}

}  // namespace platform
