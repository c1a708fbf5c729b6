/*
 * Puts the autopilot on the human's controls in the real match scene and checks that it takes
 * corners and a throw-in. The fixture builds the game without sound and plays three seconds; the
 * test then overwrites the match state by hand, raises one set piece flag and steps until the game
 * lowers it. Where the ball ends up half a second later tells whether it was sent into the pitch.
 */
#include "app/Autopilot.h"
#include "app/GameSystems.h"
#include "ball/MatchBall.h"
#include "content/scenes/MatchSceneBuilder.h"
#include "hud_audio/AudioManager.h"
#include "match/GameManager.h"
#include "match/HumanKickOff.h"
#include "match/SceneTags.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/StoreFixture.h"  // TempFolder
#include "platform/window/DesktopControls.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

using Flag = bool game::GameManager::*;

// The flag is a pointer to a bool member of GameManager, so one test body can raise and watch
// either kind of set piece.
struct HumanSetPiece {
    const char* what;
    Flag flag;
    Vec3 spot;
    Vec3 ball;
};

// The match scene in play with the autopilot on the human's controls, and a set piece of the
// human's raised as a trigger would raise it.
class AutopilotSetPieceTest : public ::testing::TestWithParam<HumanSetPiece> {
protected:
    void SetUp() override {
        app::resetGameToStartOfRun();
        options.dataDir = folder.path().string();
        std::string error;
        ASSERT_TRUE(app::installGameSystems(engine, options, std::make_unique<SilentAudioBackend>(), error)) << error;
        autopilot.emplace(engine, *engine.system<DesktopControls>());
        engine.loadScene(content::MatchSceneBuilder::name);
        step(3 * 60);
    }
    void TearDown() override { game::AudioManager::resetToStartOfRun(); }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The autopilot acts before the engine steps, so its input is in place for the frame
            // that follows.
            if (autopilot) autopilot->drive();
            engine.step(1.0f / 60);
        }
    }

    TempFolder folder;
    app::AppOptions options;
    Engine engine;
    // Declared after the engine, so it is destroyed before the engine it was built with.
    std::optional<app::Autopilot> autopilot;
};

// Taken well before the human thrower would throw by itself, and a corner kicked into the
// pitch rather than along the goal line.
TEST_P(AutopilotSetPieceTest, TakesTheHumansSetPieceWithTheButtonAndTheJoystick) {
    const HumanSetPiece& piece = GetParam();
    game::GameManager& match = game::GameManager::shared();
    match.playIsLive = true;
    match.periodIsRunning = true;
    game::HumanKickOff::humanKicksOff = false;
    GameObject* ball = engine.findWithTag(game::SceneTags::matchBall);
    ball->transform().setPosition(piece.ball);
    ball->getComponent<Rigidbody>()->setVelocity({});
    ball->getComponent<game::MatchBall>()->ownerPlayer = nullptr;
    match.setPieceSpot = piece.spot;
    match.*piece.flag = true;
    int frames = 0;
    // Gives up after 240 frames, four seconds, so a set piece that is not taken fails instead of
    // hanging.
    while (match.*piece.flag && frames < 4 * 60) {
        step(1);
        ++frames;
    }
    EXPECT_FALSE(match.*piece.flag) << piece.what;
    step(30);
    const Vec3 at = ball->transform().position();
    // The corners start at x 55 and z 37.3 either way, the throw-in at z 38.5. A ball left lying,
    // or a corner sent along the goal line, is therefore still outside one of these limits.
    EXPECT_LT(std::fabs(at.x), 54.0f) << piece.what;
    EXPECT_LT(std::fabs(at.z), 37.0f) << piece.what;
}

INSTANTIATE_TEST_SUITE_P(
    SetPieces, AutopilotSetPieceTest,
    ::testing::Values(HumanSetPiece{"corner at -z", &game::GameManager::humanCorner, {55, 0, -37.3f}, {55, 0.16f, -37.3f}},
                      HumanSetPiece{"corner at +z", &game::GameManager::humanCorner, {55, 0, 37.3f}, {55, 0.16f, 37.3f}},
                      HumanSetPiece{"throw-in", &game::GameManager::humanThrowIn, {-10, 0, 37.5f}, {-10, 0.16f, 38.5f}}));

}  // namespace
