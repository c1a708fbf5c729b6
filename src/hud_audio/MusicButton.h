#pragma once

#include "platform/core/Behaviour.h"
#include "platform/gui/Sprite.h"

namespace platform {
class UiButton;
}

namespace game {

// The menu's music switch: its button's picture shows whether music is on, and a click
// flips it, keeps it in the settings store and starts or stops the menu music.
class MusicButton : public platform::Behaviour {
public:
    platform::UiButton* button = nullptr;
    platform::Sprite musicOnSprite;
    platform::Sprite musicOffSprite;

    void update() override;
    // The click handler of the button.
    void toggleMusic();
};

// Puts a music switch on the button's object and makes the button's click flip it.
MusicButton& placeMusicButton(platform::UiButton& button, platform::Sprite onSprite, platform::Sprite offSprite);

}  // namespace game
