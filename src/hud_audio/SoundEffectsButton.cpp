/*
 * Ties a menu button to AudioManager's sound-effect switch. The frame update reads the static
 * switch to pick the picture, so the click handler leaves the picture alone and the next update
 * shows the change.
 */
#include "hud_audio/SoundEffectsButton.h"

#include "hud_audio/AudioManager.h"
#include "hud_audio/SwitchPicture.h"
#include "platform/core/GameObject.h"
#include "platform/gui/UiButton.h"

namespace game {

void SoundEffectsButton::update() { showSwitchPicture(button, AudioManager::isSoundEffectsOn, soundOnSprite, soundOffSprite); }

void SoundEffectsButton::toggleSoundEffects() {
    AudioManager::isSoundEffectsOn = !AudioManager::isSoundEffectsOn;
    // Save writes the switches as they stand, so it has to follow the flip.
    AudioManager::Save();
}

SoundEffectsButton& placeSoundEffectsButton(platform::UiButton& button, platform::Sprite onSprite, platform::Sprite offSprite) {
    auto& sound = button.gameObject().addComponent<SoundEffectsButton>();
    sound.button = &button;
    sound.soundOnSprite = std::move(onSprite);
    sound.soundOffSprite = std::move(offSprite);
    // The handler refers to the component itself, which must exist whenever the button can be
    // clicked.
    button.setOnClick([&sound](const std::string&) { sound.toggleSoundEffects(); }, "SoundOnOff");
    return sound;
}

}  // namespace game
