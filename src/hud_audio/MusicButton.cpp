#include "hud_audio/MusicButton.h"

#include "hud_audio/AudioManager.h"
#include "hud_audio/SwitchPicture.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/UiButton.h"

namespace game {

void MusicButton::update() { showSwitchPicture(MusicButtonn, AudioManager::isMusicOn, MusicOnSprite, MusicOffSprit); }

void MusicButton::MusicOnOffFunc() {
    AudioManager::isMusicOn = !AudioManager::isMusicOn;
    AudioManager::Save();
    if (!AudioManager::isMusicOn) {
        AudioManager::StopBackgroundMusic();
        return;
    }
    AudioManager::PlayBackgroundMusic();
    // The pause screen turns the master volume down; music switched on should be heard.
    if (auto* audio = engine().system<platform::AudioSystem>()) audio->setMasterVolume(1.0f);
}

MusicButton& placeMusicButton(platform::UiButton& button, platform::Sprite onSprite, platform::Sprite offSprite) {
    auto& music = button.gameObject().addComponent<MusicButton>();
    music.MusicButtonn = &button;
    music.MusicOnSprite = std::move(onSprite);
    music.MusicOffSprit = std::move(offSprite);
    button.setOnClick([&music](const std::string&) { music.MusicOnOffFunc(); }, "MusicOnOff");
    return music;
}

}  // namespace game
