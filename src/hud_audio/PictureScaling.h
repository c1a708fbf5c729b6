#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Sizes the viewport picture of its object for the screen once, when the half starts: its
// pixel inset was laid out for a screen 480 pixels wide, so its width and height both grow
// by screen width / 480 (the height by the width's ratio too, which keeps the picture's
// shape). The inset's corner stays where it is.
class PictureScaling : public platform::Behaviour {
public:
    static constexpr float referenceScreenWidth = 480.0f;

    void start() override;
};

}  // namespace game
