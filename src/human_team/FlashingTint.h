#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

namespace platform {
class ViewportPicture;
}

namespace game {

// Flashes the screen picture of its object: full red, with green rising from 0 to 0.5 and
// back every second and blue from 0 to 0.25 and back every half second, by the game clock,
// so the picture runs through reds, oranges and pinks.
class FlashingTint : public platform::Behaviour {
public:
    static constexpr float greenSwing = 0.5f;
    static constexpr float blueSwing = 0.25f;

    // The tint at a time of the game clock.
    static platform::Color tintAt(float seconds);
    // Rises from 0 to length and falls back to 0, over and over, each round 2 × length long.
    static float pingPong(float t, float length);

    // Finds the picture on its own object.
    void start() override;
    void update() override;

private:
    platform::ViewportPicture* picture_ = nullptr;
};

}  // namespace game
