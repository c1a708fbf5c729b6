#include "SoundFixture.h"

#include "platform/audio/AudioSource.h"
#include "support/LogCapture.h"

using game::AudioManager;

namespace {
struct Effect {
    const char* name;
    void (*play)();
    const char* clip;
};

const Effect effects[] = {
    {"kick", &AudioManager::PlayKickSound, "kick"},
    {"button click", &AudioManager::PlayButtonClickSound, "click"},
    {"resume whistle", &AudioManager::PlayResumeWhistle, "resumeWhistle"},
    {"restart whistle", &AudioManager::PlayRestartWhistle, "restartWhistle"},
    {"pause whistle", &AudioManager::PlayPauseWhistle, "pauseWhistle"},
    {"goal roar", &AudioManager::PlayOnGoalRoar, "roar"},
    {"crowd", &AudioManager::PlayAudienceSound, "crowd"},
    {"miss groan", &AudioManager::PlayOnMissRoar, "groan"},
};
}  // namespace

using AudioManagerTest = SoundFixture;

TEST_F(AudioManagerTest, FirstRunTurnsBothSwitchesOnAndKeepsThem) {
    AudioManager::isMusicOn = false;
    AudioManager::isSFXOn = false;
    placeManager();
    step();

    EXPECT_TRUE(AudioManager::isMusicOn);
    EXPECT_TRUE(AudioManager::isSFXOn);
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
    const Stored cases[] = {
        {"music off, effects on", 1, 0, 1, false, true},
        {"music on, effects off", 1, 1, 0, true, false},
        {"no effects key reads as off", 1, 1, -1, true, false},
        {"no music key reads as off", 1, -1, 1, false, true},
        {"switches never written: a first run", -1, 0, 0, true, true},
    };
    for (const Stored& c : cases) {
        SCOPED_TRACE(c.name);
        store.deleteAll();
        if (c.jtsounds >= 0) store.setInt("jtsounds", c.jtsounds);
        if (c.music >= 0) store.setInt("isMusicOn", c.music);
        if (c.effects >= 0) store.setInt("isSFXOn", c.effects);
        AudioManager::resetToStartOfRun();
        platform::GameObject& object = placeManager().gameObject();
        step();

        EXPECT_EQ(AudioManager::isMusicOn, c.musicOn);
        EXPECT_EQ(AudioManager::isSFXOn, c.effectsOn);
        engine.destroy(object);
        step();
    }
    EXPECT_EQ(nextRunStore()->getInt("isMusicOn"), 1) << "the first run wrote the switches";
}

TEST_F(AudioManagerTest, EffectsPlayFromTheStartOnlyWhileEffectsAreOn) {
    placeManager();
    step();
    for (const Effect& e : effects) {
        SCOPED_TRACE(e.name);
        silent->clearHistory();
        AudioManager::isSFXOn = true;
        e.play();
        EXPECT_EQ(timesPlayed(e.clip), 1);
        e.play();
        EXPECT_EQ(timesPlayed(e.clip), 2) << "a second call starts it over";
        AudioManager::isSFXOn = false;
        e.play();
        EXPECT_EQ(timesPlayed(e.clip), 2);
    }
}

TEST_F(AudioManagerTest, WithoutAManagerEveryOperationDoesNothing) {
    for (const Effect& e : effects) e.play();
    AudioManager::PlayBackgroundMusic();
    AudioManager::StopBackgroundMusic();
    AudioManager::StopOnGoalRoar();
    AudioManager::StopAudienceSound();
    AudioManager::Save();
    step();

    EXPECT_TRUE(silent->history().empty());
    EXPECT_FALSE(store.hasKey("isMusicOn"));
}

TEST_F(AudioManagerTest, MusicPlaysWhileMusicIsOnAndIsNeverRestarted) {
    AudioManager& manager = placeManager();
    step();
    AudioManager::PlayBackgroundMusic();
    step(30);
    AudioManager::PlayBackgroundMusic();

    EXPECT_EQ(timesPlayed("music"), 1);
    EXPECT_GT(manager.backgroundMusic->time(), 0.4f);
    EXPECT_TRUE(manager.backgroundMusic->loop());

    AudioManager::isMusicOn = false;
    AudioManager::StopBackgroundMusic();
    AudioManager::PlayBackgroundMusic();
    EXPECT_FALSE(manager.backgroundMusic->isPlaying());
}

TEST_F(AudioManagerTest, StoppingWorksWithTheSwitchesOff) {
    AudioManager& manager = placeManager();
    step();
    AudioManager::PlayOnGoalRoar();
    AudioManager::PlayAudienceSound();
    AudioManager::PlayBackgroundMusic();
    AudioManager::isSFXOn = false;
    AudioManager::isMusicOn = false;

    AudioManager::StopOnGoalRoar();
    AudioManager::StopAudienceSound();
    AudioManager::StopBackgroundMusic();

    EXPECT_FALSE(manager.onGoal->isPlaying());
    EXPECT_FALSE(manager.onMatchStart->isPlaying());
    EXPECT_FALSE(manager.backgroundMusic->isPlaying());
}

TEST_F(AudioManagerTest, SaveKeepsBothSwitchesForTheNextRun) {
    placeManager();
    step();
    AudioManager::isMusicOn = false;
    AudioManager::isSFXOn = true;
    AudioManager::Save();

    auto saved = nextRunStore();
    EXPECT_EQ(saved->getInt("isMusicOn", -1), 0);
    EXPECT_EQ(saved->getInt("isSFXOn", -1), 1);
}

TEST_F(AudioManagerTest, TheFirstManagerSurvivesSceneLoadsAndALaterOneRemovesItself) {
    engine.scenes().add("MainMenu", [this](platform::Engine&) { placeManager(); });
    engine.loadScene("MainMenu");
    step();
    AudioManager* first = AudioManager::au;
    ASSERT_NE(first, nullptr);
    AudioManager::PlayBackgroundMusic();

    first->LoadMainMenu();
    step(2);

    EXPECT_EQ(AudioManager::au, first);
    EXPECT_EQ(engine.currentSceneName(), "MainMenu");
    int managers = 0;
    for (const auto& object : engine.objects()) managers += object->getComponent<AudioManager>() != nullptr;
    EXPECT_EQ(managers, 1);
    EXPECT_TRUE(first->backgroundMusic->isPlaying()) << "the music goes on across the load";
}

TEST_F(AudioManagerTest, AManagerThatIsDestroyedLeavesNoManager) {
    AudioManager& manager = placeManager();
    step();
    engine.destroy(manager.gameObject());
    step();

    EXPECT_EQ(AudioManager::au, nullptr);
    AudioManager::PlayKickSound();
    EXPECT_EQ(timesPlayed("kick"), 0);
}

TEST_F(AudioManagerTest, ASceneWithoutASettingsStoreStillHasSound) {
    platform::Engine bare;
    bare.addSystem<platform::AudioSystem>(bare, std::make_unique<platform::SilentAudioBackend>());
    LogCapture log;
    game::placeAudioManager(bare, testClips());
    bare.step(1 / 60.f);

    ASSERT_NE(AudioManager::au, nullptr);
    EXPECT_TRUE(AudioManager::isSFXOn);
    AudioManager::PlayKickSound();
    EXPECT_TRUE(AudioManager::au->footballKicked->isPlaying());
    EXPECT_FALSE(log.at(platform::LogLevel::Warning).empty());
}
