/*
 * Checks the game's sound manager through its static calls, against a silent backend whose history
 * tells which clips were played. Tests place a manager and step the engine before using it, then
 * flip the static switches, call an operation and look at the history, the audio sources or the
 * store. Settings are read back through a store opened as the next run would see it. The remaining
 * tests cover how long a manager lives: across scene loads, after its destruction, and where there
 * is none.
 */
#include "SoundFixture.h"

#include "platform/audio/AudioSource.h"
#include "support/LogCapture.h"

using game::AudioManager;

namespace {
// Pairs a static play call with the clip it must start, so one loop can check them all; `name`
// only labels a failure.
struct Effect {
    const char* name;
    void (*play)();
    const char* clip;
};

const Effect effects[] = {
    {"kick", &AudioManager::playKickSound, "kick"},
    {"button click", &AudioManager::playButtonClickSound, "click"},
    {"resume whistle", &AudioManager::playResumeWhistle, "resumeWhistle"},
    {"restart whistle", &AudioManager::playRestartWhistle, "restartWhistle"},
    {"pause whistle", &AudioManager::playPauseWhistle, "pauseWhistle"},
    {"goal roar", &AudioManager::playGoalRoar, "roar"},
    {"crowd", &AudioManager::playCrowdSound, "crowd"},
    {"miss groan", &AudioManager::playMissGroan, "groan"},
};
}  // namespace

using AudioManagerTest = SoundFixture;

// Both switches begin off, so finding them on after the step shows that the manager set them.
TEST_F(AudioManagerTest, FirstRunTurnsBothSwitchesOnAndKeepsThem) {
    AudioManager::isMusicOn = false;
    AudioManager::isSoundEffectsOn = false;
    placeManager();
    step();

    EXPECT_TRUE(AudioManager::isMusicOn);
    EXPECT_TRUE(AudioManager::isSoundEffectsOn);
    auto saved = nextRunStore();
    EXPECT_EQ(saved->getInt("jtsounds"), 1);
    EXPECT_EQ(saved->getInt("isMusicOn"), 1);
    EXPECT_EQ(saved->getInt("isSFXOn"), 1);
}

TEST_F(AudioManagerTest, SwitchesComeFromTheStoreOnceTheyHaveBeenWritten) {
    struct Stored {
        const char* name;
        int jtsounds;  // -1: no key
        int music;
        int effects;
        bool musicOn;
        bool effectsOn;
    };
    // The outcome hinges on jtsounds: with it, a missing switch key reads as off; without it, even
    // stored zeros are overruled and both switches come on. The first-run case must stay last,
    // because the check after the loop reads what it left in the store.
    const Stored cases[] = {
        {"music off, effects on", 1, 0, 1, false, true},
        {"music on, effects off", 1, 1, 0, true, false},
        {"no effects key reads as off", 1, 1, -1, true, false},
        {"no music key reads as off", 1, -1, 1, false, true},
        {"switches never written: a first run", -1, 0, 0, true, true},
    };
    for (const Stored& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's keys; a -1 below writes nothing, so an old value would
        // otherwise be read instead.
        store.deleteAll();
        if (c.jtsounds >= 0) store.setInt("jtsounds", c.jtsounds);
        if (c.music >= 0) store.setInt("isMusicOn", c.music);
        if (c.effects >= 0) store.setInt("isSFXOn", c.effects);
        AudioManager::resetToStartOfRun();
        platform::GameObject& object = placeManager().gameObject();
        step();

        EXPECT_EQ(AudioManager::isMusicOn, c.musicOn);
        EXPECT_EQ(AudioManager::isSoundEffectsOn, c.effectsOn);
        // Removed before the next case places its own, since a second manager beside a living one
        // removes itself and would not load the switches.
        engine.destroy(object);
        step();
    }
    // The last case stored 0 for the music, so a 1 here can only have been written by the manager.
    EXPECT_EQ(nextRunStore()->getInt("isMusicOn"), 1) << "the first run wrote the switches";
}

TEST_F(AudioManagerTest, EffectsPlayFromTheStartOnlyWhileEffectsAreOn) {
    placeManager();
    step();
    for (const Effect& e : effects) {
        SCOPED_TRACE(e.name);
        // Each effect's count starts from nothing, which lets the checks expect exactly 1 and then
        // 2.
        silent->clearHistory();
        AudioManager::isSoundEffectsOn = true;
        e.play();
        EXPECT_EQ(timesPlayed(e.clip), 1);
        e.play();
        EXPECT_EQ(timesPlayed(e.clip), 2) << "a second call starts it over";
        AudioManager::isSoundEffectsOn = false;
        e.play();
        EXPECT_EQ(timesPlayed(e.clip), 2);
    }
}

// No manager is placed here, so each static call has to cope with a null instance, and Save must
// write no key.
TEST_F(AudioManagerTest, WithoutAManagerEveryOperationDoesNothing) {
    for (const Effect& e : effects) e.play();
    AudioManager::playBackgroundMusic();
    AudioManager::stopBackgroundMusic();
    AudioManager::stopGoalRoar();
    AudioManager::stopCrowdSound();
    AudioManager::Save();
    step();

    EXPECT_TRUE(silent->history().empty());
    EXPECT_FALSE(store.hasKey("isMusicOn"));
}

TEST_F(AudioManagerTest, MusicPlaysWhileMusicIsOnAndIsNeverRestarted) {
    AudioManager& manager = placeManager();
    step();
    AudioManager::playBackgroundMusic();
    step(30);
    AudioManager::playBackgroundMusic();

    EXPECT_EQ(timesPlayed("music"), 1);
    // Had the second call started the music over, its position would be back near zero.
    EXPECT_GT(manager.backgroundMusic->time(), 0.4f);
    EXPECT_TRUE(manager.backgroundMusic->loop());

    AudioManager::isMusicOn = false;
    AudioManager::stopBackgroundMusic();
    // Asked to play again with the switch off, the music must stay silent; the stop before it
    // rules out the earlier playback.
    AudioManager::playBackgroundMusic();
    EXPECT_FALSE(manager.backgroundMusic->isPlaying());
}

TEST_F(AudioManagerTest, StoppingWorksWithTheSwitchesOff) {
    AudioManager& manager = placeManager();
    step();
    AudioManager::playGoalRoar();
    AudioManager::playCrowdSound();
    AudioManager::playBackgroundMusic();
    // Switched off only after the sounds have started; the other way round nothing would be
    // playing and the stops would prove nothing.
    AudioManager::isSoundEffectsOn = false;
    AudioManager::isMusicOn = false;

    AudioManager::stopGoalRoar();
    AudioManager::stopCrowdSound();
    AudioManager::stopBackgroundMusic();

    EXPECT_FALSE(manager.onGoal->isPlaying());
    EXPECT_FALSE(manager.onMatchStart->isPlaying());
    EXPECT_FALSE(manager.backgroundMusic->isPlaying());
}

TEST_F(AudioManagerTest, SaveKeepsBothSwitchesForTheNextRun) {
    placeManager();
    step();
    AudioManager::isMusicOn = false;
    AudioManager::isSoundEffectsOn = true;
    AudioManager::Save();

    auto saved = nextRunStore();
    // The default of -1 tells a switch saved as off from a key that was never written.
    EXPECT_EQ(saved->getInt("isMusicOn", -1), 0);
    EXPECT_EQ(saved->getInt("isSFXOn", -1), 1);
}

TEST_F(AudioManagerTest, TheFirstManagerSurvivesSceneLoadsAndALaterOneRemovesItself) {
    // Building this scene places a manager each time, so the second load brings a rival to the one
    // that survived the first.
    engine.scenes().add("MainMenu", [this](platform::Engine&) { placeManager(); });
    engine.loadScene("MainMenu");
    step();
    AudioManager* first = AudioManager::instance;
    ASSERT_NE(first, nullptr);
    AudioManager::playBackgroundMusic();

    first->loadMainMenu();
    step(2);

    EXPECT_EQ(AudioManager::instance, first);
    EXPECT_EQ(engine.currentSceneName(), "MainMenu");
    int managers = 0;
    // Counts over every object in the engine, so a rival that stayed alive without becoming the
    // instance would still be found.
    for (const auto& object : engine.objects()) managers += object->getComponent<AudioManager>() != nullptr;
    EXPECT_EQ(managers, 1);
    EXPECT_TRUE(first->backgroundMusic->isPlaying()) << "the music goes on across the load";
}

TEST_F(AudioManagerTest, AManagerThatIsDestroyedLeavesNoManager) {
    AudioManager& manager = placeManager();
    step();
    engine.destroy(manager.gameObject());
    step();

    EXPECT_EQ(AudioManager::instance, nullptr);
    // Played after the manager is gone, this must neither reach its destroyed sources nor start
    // the clip.
    AudioManager::playKickSound();
    EXPECT_EQ(timesPlayed("kick"), 0);
}

TEST_F(AudioManagerTest, ASceneWithoutASettingsStoreStillHasSound) {
    // An engine of its own, given an audio system but no settings store, unlike the fixture's.
    platform::Engine bare;
    bare.addSystem<platform::AudioSystem>(bare, std::make_unique<platform::SilentAudioBackend>());
    // Capturing starts before the manager is placed, so that a warning logged during its start is
    // caught.
    LogCapture log;
    game::placeAudioManager(bare, testClips());
    bare.step(1 / 60.f);

    ASSERT_NE(AudioManager::instance, nullptr);
    EXPECT_TRUE(AudioManager::isSoundEffectsOn);
    AudioManager::playKickSound();
    EXPECT_TRUE(AudioManager::instance->footballKicked->isPlaying());
    EXPECT_FALSE(log.at(platform::LogLevel::Warning).empty());
}
