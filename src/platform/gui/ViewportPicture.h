#pragma once

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/gui/ViewportElement.h"

#include <memory>

namespace platform {

class Texture;

// A picture in screen space. Its pixel inset is a rectangle in pixels, y up like the
// viewport, measured from the node's viewport point: a node at (0, 0) makes the inset
// plain screen pixels from the bottom-left corner. No texture, no picture.
//
// On the object of a TouchJoystick the picture is the stick: each frame, in the input
// phase, its inset becomes the joystick's stickRect, so it shows where the stick is.
class ViewportPicture : public ViewportElement {
public:
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
    Rect pixelInset() const { return inset_; }
    void setPixelInset(Rect inset) { inset_ = inset; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    // Where the picture is, in GUI coordinates (origin top-left, y down).
    Rect screenRect(Vec2 screen) const;

    void draw(DrawList& list, Vec2 screen) const override;
    bool contains(Vec2 point, Vec2 screen) const override;

private:
    std::shared_ptr<const Texture> texture_;
    Rect inset_;
    Color color_ = Color::white();
};

}  // namespace platform
