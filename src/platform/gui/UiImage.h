#pragma once

#include "platform/core/Color.h"
#include "platform/gui/Sprite.h"
#include "platform/gui/UiElement.h"

namespace platform {

// A picture stretched over its object's rectangle, tinted by its colour. Without a sprite
// texture it is a plain panel of its colour. Catches the touches that land on it.
class UiImage : public UiElement {
public:
    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    void draw(DrawList& list, Rect rect, float scale) const override;
    bool catchesTouches() const override { return true; }

private:
    Sprite sprite_;
    Color color_ = Color::white();
};

}  // namespace platform
