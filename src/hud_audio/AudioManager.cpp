/*
 * Plays and stops the game's sounds through static methods that act on one surviving AudioManager.
 * awake() loads the music and effects switches, then either claims the instance slot or destroys
 * its own object as a duplicate. The play methods respect the switches and, like the stop methods,
 * do nothing while there is no instance. Save() writes the switches back to the settings store.
 */
#include "hud_audio/AudioManager.h"

#include "match/SceneNames.h"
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

AudioManager* AudioManager::instance = nullptr;
bool AudioManager::isMusicOn = true;
bool AudioManager::isSoundEffectsOn = true;

// Resets only the statics: the object that held the slot is not destroyed, and the store is
// untouched.
void AudioManager::resetToStartOfRun() {
    instance = nullptr;
    isMusicOn = true;
    isSoundEffectsOn = true;
}

void AudioManager::playEffect(Source source) {
    if (!instance || !isSoundEffectsOn) return;
    // The argument is a pointer to member, so the source is looked up on the current instance, and
    // an unset one is skipped.
    if (platform::AudioSource* s = instance->*source) s->play();
}

// Ignores the switches, so a sound already playing can still be stopped after effects or music
// were turned off.
void AudioManager::stopSound(Source source) {
    if (!instance) return;
    if (platform::AudioSource* s = instance->*source) s->stop();
}

void AudioManager::playKickSound() { playEffect(&AudioManager::footballKicked); }
void AudioManager::playButtonClickSound() { playEffect(&AudioManager::onButtonClick); }
void AudioManager::playResumeWhistle() { playEffect(&AudioManager::resumeWhistle); }
void AudioManager::playRestartWhistle() { playEffect(&AudioManager::restartWhistle); }
void AudioManager::playPauseWhistle() { playEffect(&AudioManager::pauseWhistle); }
void AudioManager::playGoalRoar() { playEffect(&AudioManager::onGoal); }
void AudioManager::playCrowdSound() { playEffect(&AudioManager::onMatchStart); }
void AudioManager::playMissGroan() { playEffect(&AudioManager::onMiss); }
void AudioManager::stopGoalRoar() { stopSound(&AudioManager::onGoal); }
void AudioManager::stopCrowdSound() { stopSound(&AudioManager::onMatchStart); }
void AudioManager::stopBackgroundMusic() { stopSound(&AudioManager::backgroundMusic); }

void AudioManager::playBackgroundMusic() {
    if (!instance || !isMusicOn) return;
    platform::AudioSource* music = instance->backgroundMusic;
    // Music already playing is left alone, so repeated calls do not restart the track.
    if (music && !music->isPlaying()) music->play();
}

void AudioManager::Save() {
    // The store is reached through the instance's engine, so without an instance nothing is
    // written.
    if (!instance) return;
    platform::SettingsStore* store = settingsOf(instance->engine());
    if (!store) return;
    store->setInt(musicKey, isMusicOn ? 1 : 0);
    store->setInt(effectsKey, isSoundEffectsOn ? 1 : 0);
    store->save();
}

void AudioManager::loadMainMenu() { engine().loadScene(SceneNames::mainMenu); }

void AudioManager::awake() {
    // A duplicate reads the store too; what it reads is what Save wrote, so nothing changes.
    loadSwitches();
    if (instance) {
        engine().destroy(gameObject());
        return;
    }
    // Keeps the object through scene loads, so the instance pointer outlives the scene that
    // created it.
    engine().keepAcrossLoads(gameObject());
    instance = this;
}

void AudioManager::onDestroy() {
    // A destroyed duplicate must not clear the slot that belongs to the surviving manager.
    if (instance == this) instance = nullptr;
}

void AudioManager::loadSwitches() {
    platform::SettingsStore* store = settingsOf(engine());
    if (!store) return;
    // On later runs a switch counts as on only if its stored value is 1; a missing one defaults to
    // 0 and reads as off.
    if (store->getInt(switchesWrittenKey, 0) == 1) {
        isMusicOn = store->getInt(musicKey, 0) == 1;
        isSoundEffectsOn = store->getInt(effectsKey, 0) == 1;
        return;
    }
    // On a first run both switches are stored as on together with the marker, so the next load
    // finds real values instead of those defaults.
    store->setInt(switchesWrittenKey, 1);
    store->setInt(musicKey, 1);
    store->setInt(effectsKey, 1);
    store->save();
    isMusicOn = true;
    isSoundEffectsOn = true;
}

}  // namespace game
