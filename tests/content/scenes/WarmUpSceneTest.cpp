/*
 * Loads the warm-up scene in SetUp and drives it through simulated keys and touches, then reads
 * the result from the scene's objects after a set number of frames. The tests cover the kick and
 * the ball's return, the player's clips, the circling camera and runner, the flashing picture and
 * both ways back to the menu. tapKey and the touch calls only change the input's state, so a frame
 * has to run after each change for the scene to notice it.
 */
#include "content/clips/WarmUpClips.h"
#include "content/scenes/SceneCatalog.h"
#include "content/scenes/WarmUpSceneBuilder.h"
#include "ball/MatchBall.h"
#include "hud_audio/AudioManager.h"
#include "human_team/Orbiter.h"
#include "human_team/TargetWatchingFollower.h"
#include "match/ClipNames.h"
#include "match/GameManager.h"
#include "match/SceneNames.h"
#include "match/SceneTags.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/gui/Gui.h"
#include "platform/gui/UiSystem.h"
#include "platform/gui/ViewportPicture.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderWorld.h"
#include "platform/store/SettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

// The warm-up screen, loaded headless and played with its keys.
class WarmUpSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::GameManager::resetToStartOfRun();
        game::AudioManager::resetToStartOfRun();
        engine.addSystem<SettingsStore>(folder.path());
        engine.addSystem<PhysicsWorld>();
        engine.addSystem<Gui>(engine, input);
        engine.addSystem<AudioSystem>(engine, std::make_unique<SilentAudioBackend>());
        RenderWorld::of(engine);
        content::registerScenes(engine.scenes());
        // The main menu is another screen's business: a stand-in shows that it was reached.
        engine.scenes().add(game::SceneNames::mainMenu, [](Engine& e) { e.createObject("MainMenuStandIn"); });
        engine.loadScene(content::WarmUpSceneBuilder::name);
        step();
    }
    void TearDown() override { game::AudioManager::resetToStartOfRun(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step(1.0f / 60);
    }
    // Takes two frames: one in which the key is seen going down and one in which it is seen
    // released, so that the next tap of any key starts afresh.
    void tapKey(Key key) {
        input.setKey(key, true);
        step();
        input.setKey(key, false);
        step();
    }
    // A missing object fails the test but doesn't end it: the caller gets a new, empty object, so
    // the reference is valid, though components looked up on it come back null.
    GameObject& object(const char* name) {
        GameObject* found = engine.find(name);
        EXPECT_NE(found, nullptr) << name;
        return found ? *found : engine.createObject("missing");
    }
    // Degrees about the vertical from the centre spot.
    static float bearing(Vec3 p) { return std::atan2(p.x, p.z) * 180.0f / 3.14159265f; }

    TempFolder folder;
    Engine engine;
    Input& input = engine.addSystem<Input>();
};

TEST_F(WarmUpSceneTest, KKicksTheBallTowardTheGoalAndTheBallComesBackToItsSpot) {
    GameObject* ball = engine.findWithTag(game::SceneTags::matchBall);
    ASSERT_NE(ball, nullptr);
    const Vec3 spot = ball->transform().position();
    tapKey(Key::K);
    // With the two frames of the tap, this is a third of a second after the key went down, time
    // enough for the kick to reach the ball.
    step(18);
    const Vec3 kicked = ball->getComponent<Rigidbody>()->velocity();
    EXPECT_GT(kicked.x, 5) << "off toward the computer's goal";
    EXPECT_TRUE(ball->getComponent<game::MatchBall>()->isKicked);
    step(60);
    EXPECT_GT(Vec3::distance(ball->transform().position(), spot), 5);
    bool back = false;
    // At most 1800 frames, left as soon as the ball is within 0.01 of its spot. The distance
    // checked just before shows that it had really gone, so a ball that never moved can't pass.
    for (int frame = 0; frame < 60 * 30 && !back; ++frame) {
        step();
        back = Vec3::distance(ball->transform().position(), spot) < 0.01f;
    }
    EXPECT_TRUE(back) << "within half a minute of the kick";
}

TEST_F(WarmUpSceneTest, ABAndCSwitchTheWarmUpPlayersClip) {
    ClipPlayer& clips = *object("WarmUpPlayer").getComponent<ClipPlayer>();
    step();
    EXPECT_TRUE(clips.isPlaying(content::WarmUpClips::highKnees)) << "the warm-up it starts with";
    tapKey(Key::B);
    EXPECT_TRUE(clips.isPlaying(content::WarmUpClips::sideStretch));
    // Each tap asks for a clip other than the one playing, and the last returns to the first, so a
    // key that did nothing would be noticed.
    tapKey(Key::C);
    EXPECT_TRUE(clips.isPlaying(content::WarmUpClips::jumpingJacks));
    tapKey(Key::A);
    EXPECT_TRUE(clips.isPlaying(content::WarmUpClips::highKnees));
}

TEST_F(WarmUpSceneTest, TheCameraAndTheRunnerCircleTheCentreWithTheRingUnderTheRunnerAndTheKeeperWatchingTheBall) {
    GameObject& camera = object(game::ObjectNames::mainCamera);
    GameObject& runner = object("LappingRunner");
    const float cameraRadius = std::hypot(camera.transform().position().x, camera.transform().position().z);
    const float cameraBearing = bearing(camera.transform().position());
    const float runnerBearing = bearing(runner.transform().position());
    step(60);
    EXPECT_NEAR(std::hypot(camera.transform().position().x, camera.transform().position().z), cameraRadius, 1e-2f);
    // One second at 60 degrees a second. The remainder brings the difference into -180 to 180:
    // from a bearing of 170 to one of -130 the plain difference is -300, which becomes 60.
    EXPECT_NEAR(std::remainder(bearing(camera.transform().position()) - cameraBearing, 360.0f), 60.0f, 0.1f);
    EXPECT_NEAR(std::remainder(bearing(runner.transform().position()) - runnerBearing, 360.0f), 60.0f, 0.1f);

    const Vec3 ring = object("RunnerRing").transform().position(), at = runner.transform().position();
    EXPECT_NEAR(ring.x, at.x, 0.2f) << "a frame behind at most";
    EXPECT_NEAR(ring.z, at.z, 0.2f);

    auto* keeper = object("LappingKeeper").getComponent<game::TargetWatchingFollower>();
    ASSERT_NE(keeper, nullptr);
    const Vec3 toBall = (engine.findWithTag(game::SceneTags::matchBall)->transform().position() -
                         keeper->model->position()).normalized();
    // Both directions have length 1, so the product is the cosine of the angle between them; 0.98
    // allows about 11 degrees off the ball.
    EXPECT_GT(Vec3::dot(keeper->model->forward(), toBall), 0.98f);
}

TEST_F(WarmUpSceneTest, TheShootPictureFlashes) {
    auto* picture = object("FlashingShoot").getComponent<ViewportPicture>();
    ASSERT_NE(picture, nullptr);
    step();
    const Color before = picture->color();
    step(10);
    EXPECT_NE(picture->color(), before);
    // Red stays at full strength, so the change of colour found above must come from another
    // channel.
    EXPECT_FLOAT_EQ(picture->color().r, 1);
}

TEST_F(WarmUpSceneTest, TheBackKeyLeadsToTheMainMenu) {
    tapKey(Key::Escape);
    EXPECT_EQ(engine.currentSceneName(), game::SceneNames::mainMenu);
    EXPECT_NE(engine.find("MainMenuStandIn"), nullptr);
}

// The Back control sits in the top-left corner: (28, 28) to (188, 100) of 1280 x 720, from the top.
TEST_F(WarmUpSceneTest, TheBackControlLeadsToTheMainMenu) {
    // Touches are measured from the bottom, so this point is 60 below the top edge and 100 from
    // the left, inside the control's 28 to 100 and 28 to 188.
    input.pressTouch(0, {100, 720 - 60});
    step();
    input.releaseTouch(0);
    // The press and the release each need a frame of their own to make a click; the further frame
    // gives the requested load time to take place.
    step();
    step();
    EXPECT_EQ(engine.currentSceneName(), game::SceneNames::mainMenu);
}
