#include "platform/gui/ViewportPicture.h"

#include "platform/gui/DrawList.h"

namespace platform {

Rect ViewportPicture::screenRect(Vec2 screen) const {
    const Vec2 corner = screenPoint(screen);
    // The inset's y grows upward, so its top edge lies inset.yMax() above the node's point.
    return {corner.x + inset_.x, corner.y - inset_.yMax(), inset_.width, inset_.height};
}

void ViewportPicture::draw(DrawList& list, Vec2 screen) const {
    if (texture_) list.addImage(screenRect(screen), texture_.get(), color_);
}

bool ViewportPicture::contains(Vec2 point, Vec2 screen) const { return texture_ && screenRect(screen).contains(point); }

}  // namespace platform
