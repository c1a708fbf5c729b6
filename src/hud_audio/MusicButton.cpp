/*
 * Links a menu button to the shared music switch in AudioManager. The picture is chosen each frame
 * from the switch itself, so it is right however the switch was changed.
 */
#include "hud_audio/MusicButton.h"

#include "hud_audio/AudioManager.h"
#include "hud_audio/SwitchPicture.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/UiButton.h"

namespace game {

void MusicButton::update() { showSwitchPicture(button, AudioManager::isMusicOn, musicOnSprite, musicOffSprite); }

void MusicButton::toggleMusic() {
    // The flip comes first: Save writes the switches as they stand, and playBackgroundMusic plays
    // only while the switch is on.
    AudioManager::isMusicOn = !AudioManager::isMusicOn;
    AudioManager::Save();
    if (!AudioManager::isMusicOn) {
        AudioManager::stopBackgroundMusic();
        return;
    }
    AudioManager::playBackgroundMusic();
    // The pause screen turns the master volume down; music switched on should be heard.
    if (auto* audio = engine().system<platform::AudioSystem>()) audio->setMasterVolume(1.0f);
}

MusicButton& placeMusicButton(platform::UiButton& button, platform::Sprite onSprite, platform::Sprite offSprite) {
    auto& music = button.gameObject().addComponent<MusicButton>();
    music.button = &button;
    music.musicOnSprite = std::move(onSprite);
    music.musicOffSprite = std::move(offSprite);
    // The handler holds a reference to the component, so the component must exist for as long as
    // the button can be clicked.
    button.setOnClick([&music](const std::string&) { music.toggleMusic(); }, "MusicOnOff");
    return music;
}

}  // namespace game
