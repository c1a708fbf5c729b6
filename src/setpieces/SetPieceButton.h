#pragma once

#include "platform/core/Rect.h"

#include <memory>

namespace platform {
class Gui;
class Input;
class Texture;
}  // namespace platform

namespace game {

// The one on-screen button of a set piece the human takes: it sits where the pass button
// does (the corner's kick, the throw-in's throw) and, like every button of the game, acts
// when the finger that went down on it lifts.
struct SetPieceButton {
    std::shared_ptr<const platform::Texture> picture;
    std::shared_ptr<const platform::Texture> pressedPicture;
    // A finger has gone down on the button and not lifted yet.
    bool pressed = false;
    // Hit and drawing area in screen pixels, origin top-left, y down.
    platform::Rect rect;

    // The pass button's place for a screen of that size: 150 layout units from the right
    // edge, 280 from the bottom, 110 square (a layout unit is a 640th of the screen height).
    void layOut(float screenWidth, float screenHeight);
    // Goes through this frame's touches in order, skipping cancelled ones: a finger held on
    // the button presses it; otherwise any finger lifting while it is pressed lets go of it
    // and ends the scan. True when it let go: the button acted.
    bool releasedBy(const platform::Input& input);
    void draw(platform::Gui& gui) const;
};

}  // namespace game
