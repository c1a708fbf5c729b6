/*
 * Shows and flips a static switch of AudioManager from a button: the update picks the picture from
 * the switch every frame, so a click need only flip and save it.
 */
#include "hud_audio/SFXButton.h"

#include "hud_audio/AudioManager.h"
#include "hud_audio/SwitchPicture.h"
#include "platform/core/GameObject.h"
#include "platform/gui/UiButton.h"

namespace game {

void SFXButton::update() { showSwitchPicture(SoundButton, AudioManager::isSFXOn, SoundOnSprite, SoundOffSprit); }

void SFXButton::SoundOnOffFunc() {
    AudioManager::isSFXOn = !AudioManager::isSFXOn;
    AudioManager::Save();
}

SFXButton& placeSFXButton(platform::UiButton& button, platform::Sprite onSprite, platform::Sprite offSprite) {
    auto& sound = button.gameObject().addComponent<SFXButton>();
    sound.SoundButton = &button;
    sound.SoundOnSprite = std::move(onSprite);
    sound.SoundOffSprit = std::move(offSprite);
    // The component is captured by reference, so it must not go while the button can still be
    // clicked.
    button.setOnClick([&sound](const std::string&) { sound.SoundOnOffFunc(); }, "SoundOnOff");
    return sound;
}

}  // namespace game
