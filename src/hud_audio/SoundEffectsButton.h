#pragma once

#include "platform/core/Behaviour.h"
#include "platform/gui/Sprite.h"

namespace platform {
class UiButton;
}

namespace game {

// The menu's sound-effect switch: its button's picture shows whether effects are on, and a
// click flips the switch and keeps it in the settings store. Sounds already playing go on.
class SoundEffectsButton : public platform::Behaviour {
public:
    platform::UiButton* button = nullptr;
    platform::Sprite soundOnSprite;
    platform::Sprite soundOffSprite;

    void update() override;
    // The click handler of the button.
    void toggleSoundEffects();
};

// Puts a sound-effect switch on the button's object and makes the button's click flip it.
SoundEffectsButton& placeSoundEffectsButton(platform::UiButton& button, platform::Sprite onSprite, platform::Sprite offSprite);

}  // namespace game
