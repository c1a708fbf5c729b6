#include "hud_audio/AudioManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace game {

namespace {
constexpr const char* musicKey = "isMusicOn";
constexpr const char* effectsKey = "isSFXOn";
// Set once the switches have been written, which tells a first run from a later one.
constexpr const char* switchesWrittenKey = "jtsounds";

platform::SettingsStore* settingsOf(platform::Engine& engine) {
    platform::SettingsStore* store = engine.system<platform::SettingsStore>();
    if (!store) platform::Log::warning("no settings store: the sound switches are not kept between runs");
    return store;
}
}  // namespace

AudioManager* AudioManager::au = nullptr;
bool AudioManager::isMusicOn = true;
bool AudioManager::isSFXOn = true;

void AudioManager::resetToStartOfRun() {
    au = nullptr;
    isMusicOn = true;
    isSFXOn = true;
}

void AudioManager::playEffect(Source source) {
    if (!au || !isSFXOn) return;
    if (platform::AudioSource* s = au->*source) s->play();
}

void AudioManager::stopSound(Source source) {
    if (!au) return;
    if (platform::AudioSource* s = au->*source) s->stop();
}

void AudioManager::PlayKickSound() { playEffect(&AudioManager::footballKicked); }
void AudioManager::PlayButtonClickSound() { playEffect(&AudioManager::onButtonClick); }
void AudioManager::PlayResumeWhistle() { playEffect(&AudioManager::resumeWhistle); }
void AudioManager::PlayRestartWhistle() { playEffect(&AudioManager::restartWhistle); }
void AudioManager::PlayPauseWhistle() { playEffect(&AudioManager::pauseWhistle); }
void AudioManager::PlayOnGoalRoar() { playEffect(&AudioManager::onGoal); }
void AudioManager::PlayAudienceSound() { playEffect(&AudioManager::onMatchStart); }
void AudioManager::PlayOnMissRoar() { playEffect(&AudioManager::onMiss); }
void AudioManager::StopOnGoalRoar() { stopSound(&AudioManager::onGoal); }
void AudioManager::StopAudienceSound() { stopSound(&AudioManager::onMatchStart); }
void AudioManager::StopBackgroundMusic() { stopSound(&AudioManager::backgroundMusic); }

void AudioManager::PlayBackgroundMusic() {
    if (!au || !isMusicOn) return;
    platform::AudioSource* music = au->backgroundMusic;
    if (music && !music->isPlaying()) music->play();
}

void AudioManager::Save() {
    if (!au) return;
    platform::SettingsStore* store = settingsOf(au->engine());
    if (!store) return;
    store->setInt(musicKey, isMusicOn ? 1 : 0);
    store->setInt(effectsKey, isSFXOn ? 1 : 0);
    store->save();
}

void AudioManager::LoadMainMenu() { engine().loadScene("MainMenu"); }

void AudioManager::awake() {
    // A duplicate reads the store too; what it reads is what Save wrote, so nothing changes.
    loadSwitches();
    if (au) {
        engine().destroy(gameObject());
        return;
    }
    engine().keepAcrossLoads(gameObject());
    au = this;
}

void AudioManager::onDestroy() {
    if (au == this) au = nullptr;
}

void AudioManager::loadSwitches() {
    platform::SettingsStore* store = settingsOf(engine());
    if (!store) return;
    if (store->getInt(switchesWrittenKey, 0) == 1) {
        isMusicOn = store->getInt(musicKey, 0) == 1;
        isSFXOn = store->getInt(effectsKey, 0) == 1;
        return;
    }
    store->setInt(switchesWrittenKey, 1);
    store->setInt(musicKey, 1);
    store->setInt(effectsKey, 1);
    store->save();
    isMusicOn = true;
    isSFXOn = true;
}

}  // namespace game
