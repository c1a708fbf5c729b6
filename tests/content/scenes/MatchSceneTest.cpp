/*
 * Loads the match scene into an engine with silent audio, steps it by hand at 60 frames a second,
 * and looks up objects by tag or name. Static match state and the scene builder's setting outlive
 * each engine, so the fixture resets them around every test. A test that wants another half or
 * another kind of player sets that before loading the scene.
 */
#include "content/scenes/MatchSceneBuilder.h"
#include "content/scenes/SceneCatalog.h"
#include "hud_audio/AudioManager.h"
#include "human_team/Player.h"
#include "human_team/SprintBarPlayer.h"
#include "match/GameManager.h"
#include "match/MatchClock.h"
#include "match/SceneTags.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/store/SettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace platform;

// The real match scene, loaded headless, has what its behaviours look for.
class MatchSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::GameManager::resetToStartOfRun();
        game::MatchClock::resetToStartOfRun();
        game::AudioManager::resetToStartOfRun();
        engine.addSystem<SettingsStore>(folder.path());
        engine.addSystem<PhysicsWorld>();
        Input& input = engine.addSystem<Input>();
        // Gui takes a reference to the Input system, so Input has to be added first.
        engine.addSystem<Gui>(engine, input);
        engine.addSystem<AudioSystem>(engine, std::make_unique<SilentAudioBackend>());
        RenderWorld::of(engine);
        content::registerScenes(engine.scenes());
    }
    void TearDown() override {
        // SetUp does not touch this static, so without the reset here the last value a test chose
        // would carry over into the next one.
        content::MatchSceneBuilder::sprintBarPlayers = false;
        game::AudioManager::resetToStartOfRun();
    }

    // Declared before the engine and so destroyed after it: the folder handed to the settings
    // store outlasts the store.
    TempFolder folder;
    Engine engine;
};

TEST_F(MatchSceneTest, HoldsTheBallTheCameraTheHalfsControllerAndTheSound) {
    engine.loadScene(content::MatchSceneBuilder::name);
    engine.step(1.0f / 60);
    engine.step(1.0f / 60);
    GameObject* ball = engine.findWithTag(game::SceneTags::matchBall);
    ASSERT_NE(ball, nullptr);
    EXPECT_NEAR(ball->transform().position().y, 0.15773f, 1e-3f);
    GameObject* camera = engine.find(game::ObjectNames::mainCamera);
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->getComponent<Camera>()->enabled());
    ASSERT_NE(camera->transform().parent(), nullptr);
    EXPECT_NE(camera->transform().parent()->gameObject().getComponent<game::MatchClock>(), nullptr);
    EXPECT_NE(engine.find("AudioManager"), nullptr);
    EXPECT_NE(engine.find("Stadium"), nullptr);
    // The camera looks at the ball from the near touch line in the first half.
    Vec3 seen = camera->getComponent<Camera>()->worldToViewportPoint(ball->transform().position(), {1280, 720});
    // Viewport x runs from 0 to 1, so the ball must be within 64 pixels of the middle of a
    // 1280-pixel-wide view. A positive z means it is in front of the camera.
    EXPECT_NEAR(seen.x, 0.5f, 0.05f);
    EXPECT_GT(seen.z, 0);
    EXPECT_LT(camera->transform().position().z, -30);
}

TEST_F(MatchSceneTest, SecondHalfTurnsTheViewToTheOtherSide) {
    // Set after SetUp has reset the run and before the load; the next test's SetUp puts it back.
    game::GameManager::shared().isFirstHalf = false;
    engine.loadScene(content::MatchSceneBuilder::name);
    // 120 frames are two seconds of play, after which the camera must be on the far side and
    // facing back towards negative z.
    for (int i = 0; i < 120; ++i) engine.step(1.0f / 60);
    GameObject* camera = engine.find(game::ObjectNames::mainCamera);
    ASSERT_NE(camera, nullptr);
    EXPECT_GT(camera->transform().position().z, 30);
    EXPECT_LT(camera->transform().forward().z, 0);
}

// The scene's setting fields one kind of player for all ten of the human's outfield players,
// with the controls of that kind.
TEST_F(MatchSceneTest, TheSettingFieldsEitherKindOfHumanPlayer) {
    for (const bool sprintBars : {false, true}) {
        SCOPED_TRACE(sprintBars ? "sprint bars" : "shot-power meter");
        content::MatchSceneBuilder::sprintBarPlayers = sprintBars;
        engine.loadScene(content::MatchSceneBuilder::name);
        engine.step(1.0f / 60);
        engine.step(1.0f / 60);
        const std::vector<GameObject*> players = engine.findAllWithTag(game::SceneTags::humanPlayer);
        // The second pass loads the scene again in the same engine, so a count of ten also shows
        // that the first pass's players are gone.
        ASSERT_EQ(players.size(), 10u);
        for (const GameObject* player : players) {
            // Comparing with the flag checks both directions: the chosen kind must be present and
            // the other kind absent on each player.
            EXPECT_EQ(player->getComponent<game::SprintBarPlayer>() != nullptr, sprintBars);
            EXPECT_EQ(player->getComponent<game::Player>() != nullptr, !sprintBars);
        }
        EXPECT_EQ(engine.find("ShotPowerCanvas") != nullptr, !sprintBars);
        EXPECT_EQ(engine.find("SprintWithBallCanvas") != nullptr, sprintBars);
    }
}
