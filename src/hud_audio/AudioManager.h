#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class AudioSource;
}

namespace game {

// Owns every sound of the game. One manager lives on an object kept across scene loads;
// everyone else plays sounds through the static operations, which do nothing until that
// manager has awoken, and which respect the music and sound-effect switches. The switches
// are kept in the settings store and flipped by MusicButton and SoundEffectsButton.
//
// The nine sources sit on the manager's own object with their clips, loops and volumes as
// the scene sets them, so they live exactly as long as the manager. A source left empty
// makes the operations on it do nothing.
class AudioManager : public platform::Behaviour {
public:
    platform::AudioSource* backgroundMusic = nullptr;
    platform::AudioSource* footballKicked = nullptr;
    platform::AudioSource* pauseWhistle = nullptr;
    platform::AudioSource* resumeWhistle = nullptr;
    platform::AudioSource* restartWhistle = nullptr;
    platform::AudioSource* onGoal = nullptr;
    platform::AudioSource* onMiss = nullptr;
    platform::AudioSource* onButtonClick = nullptr;
    // The crowd's noise during a match.
    platform::AudioSource* onMatchStart = nullptr;

    // The one live manager; none until the first manager awakes.
    static AudioManager* instance;
    static bool isMusicOn;
    static bool isSoundEffectsOn;

    // Back to the start of a run: no manager, both switches on. For tests, which play several
    // runs in one process.
    static void resetToStartOfRun();

    // Sound effects: each plays its source from the start, only while isSoundEffectsOn.
    static void playKickSound();
    static void playButtonClickSound();
    static void playResumeWhistle();
    static void playRestartWhistle();
    static void playPauseWhistle();
    static void playGoalRoar();
    static void playCrowdSound();
    static void playMissGroan();
    // Stopping works whatever the switches say.
    static void stopGoalRoar();
    static void stopCrowdSound();
    // Only while isMusicOn, and never restarts music that is already playing.
    static void playBackgroundMusic();
    static void stopBackgroundMusic();
    // Writes both switches to the settings store and saves it.
    static void Save();

    // For a button that leads back to the menu.
    void loadMainMenu();

    // Reads the switches from the store (writing them on the first run of the game), then
    // becomes the manager or, when one already lives, destroys its own object.
    void awake() override;
    void onDestroy() override;

private:
    using Source = platform::AudioSource* AudioManager::*;
    static void playEffect(Source source);
    static void stopSound(Source source);
    void loadSwitches();
};

}  // namespace game
