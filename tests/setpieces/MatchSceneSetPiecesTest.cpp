#include "ai_team/ComputerMidfielder.h"
#include "ball/MatchBall.h"
#include "content/scenes/KeeperPlacement.h"
#include "content/scenes/MatchSceneBuilder.h"
#include "content/scenes/SceneCatalog.h"
#include "hud_audio/AudioManager.h"
#include "human_team/Player.h"
#include "match/GameManager.h"
#include "match/HumanKickOff.h"
#include "match/MatchClock.h"
#include "match/SceneTags.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/input/TouchJoystick.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderWorld.h"
#include "platform/store/SettingsStore.h"
#include "setpieces/ComputerCornerKick.h"
#include "setpieces/ComputerThrowIn.h"
#include "setpieces/GoalKick.h"
#include "setpieces/HumanCornerKick.h"
#include "setpieces/HumanThrowIn.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

using Flag = bool game::GameManager::*;

enum class Taking { ByItself, WithTheButton, GoalKick };

// A ball rolled out over one of the lines, off a player of one side.
struct OutOfPlay {
    const char* what;
    Vec3 from;
    Vec3 velocity;
    const char* lastOwnerTag;
    Flag raised;  // nullptr: a goal kick
    Taking taking;
};

const OutOfPlay cases[] = {
    {"over the +z touch line off the human", {10, 0.16f, 35}, {0, 0, 8}, game::SceneTags::humanPlayer,
     &game::GameManager::computerThrowIn, Taking::ByItself},
    {"over the -z touch line off the computer", {-20, 0.16f, -35}, {0, 0, -8}, game::SceneTags::computerDefender,
     &game::GameManager::humanThrowIn, Taking::ByItself},
    {"over the +z touch line off nobody, thrown with the button", {30, 0.16f, 35}, {0, 0, 8}, "",
     &game::GameManager::humanThrowIn, Taking::WithTheButton},
    {"beside the computer's goal off the computer", {52, 0.16f, -15}, {8, 0, 0}, game::SceneTags::computerMidfielder,
     &game::GameManager::humanCorner, Taking::WithTheButton},
    {"beside the human's goal off the human", {-52, 0.16f, 20}, {-8, 0, 0}, game::SceneTags::humanPlayer,
     &game::GameManager::computerCorner, Taking::ByItself},
    {"beside the human's goal off the computer", {-52, 0.16f, -20}, {-8, 0, 0}, game::SceneTags::computerStriker,
     nullptr, Taking::GoalKick},
};

// The real match scene, headless, with play live and the period running, and a ball sent out.
class MatchSceneSetPiecesTest : public ::testing::TestWithParam<OutOfPlay> {
protected:
    void SetUp() override {
        game::GameManager::resetToStartOfRun();
        game::MatchClock::resetToStartOfRun();
        game::AudioManager::resetToStartOfRun();
        game::HumanKickOff::resetToStartOfRun();
        game::Player::resetToStartOfRun();
        engine.addSystem<SettingsStore>(folder.path());
        engine.addSystem<PhysicsWorld>();
        engine.addSystem<Gui>(engine, input);
        engine.addSystem<AudioSystem>(engine, std::make_unique<SilentAudioBackend>());
        RenderWorld::of(engine);
        content::registerScenes(engine.scenes());
        engine.loadScene(content::MatchSceneBuilder::name);
        step(2);
        ball = engine.findWithTag(game::SceneTags::matchBall);
        matchBall = ball->getComponent<game::MatchBall>();
    }
    void TearDown() override { game::AudioManager::resetToStartOfRun(); }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) engine.step(1.0f / 60);
    }
    static game::GameManager& match() { return game::GameManager::shared(); }
    static bool setPiecePending() {
        return match().humanThrowIn || match().computerThrowIn || match().humanCorner || match().computerCorner;
    }

    void sendOut(const OutOfPlay& out) {
        game::GameManager& m = match();
        m.playIsLive = true;
        m.periodIsRunning = true;
        ball->transform().setPosition(out.from);
        ball->getComponent<Rigidbody>()->setVelocity(out.velocity);
        matchBall->setFree();
        matchBall->lastOwnerTag = out.lastOwnerTag;
    }

    // The human's button, tapped: down for a frame, then up.
    void tapTheButton(const game::SetPieceButton& button) {
        const Vec2 at{button.rect.center().x, static_cast<float>(input.screenHeight()) - button.rect.center().y};
        input.pressTouch(1, at);
        step(1);
        input.releaseTouch(1);
        step(1);
    }

    // A corner kicked from its spot runs along the goal line: the taker first steps aside,
    // beyond the line, so that the kick goes from it through the ball into the pitch.
    void aimTheCorner() {
        auto* stick = engine.find(game::ObjectNames::joystick)->getComponent<TouchJoystick>();
        // Facing along the line toward the ball, the taker's right is +x on the -z side.
        stick->setDeflectionOverride({match().setPieceSpot.z < 0 ? 1.0f : -1.0f, 0});
        step(24);
        stick->setDeflectionOverride({});
    }

    void tapTheHumanTakersButton() {
        for (GameObject* p : engine.findAllWithTag(game::SceneTags::humanPlayer)) {
            if (auto* corner = p->getComponent<game::HumanCornerKick>(); corner && corner->enabled()) {
                aimTheCorner();
                tapTheButton(corner->passButton);
                return;
            }
            if (auto* throwIn = p->getComponent<game::HumanThrowIn>(); throwIn && throwIn->enabled()) {
                tapTheButton(throwIn->passButton);
                return;
            }
        }
    }

    // Every player back in normal play, every handler off, the match camera up.
    void expectPlayGoesOn() {
        EXPECT_FALSE(setPiecePending());
        for (GameObject* p : engine.findAllWithTag(game::SceneTags::humanPlayer)) {
            EXPECT_TRUE(p->getComponent<game::Player>()->enabled()) << p->name();
            EXPECT_FALSE(p->getComponent<game::HumanCornerKick>()->enabled());
            EXPECT_FALSE(p->getComponent<game::HumanThrowIn>()->enabled());
        }
        for (GameObject* m : engine.findAllWithTag(game::SceneTags::computerMidfielder)) {
            EXPECT_TRUE(m->getComponent<game::ComputerMidfielder>()->enabled());
            EXPECT_FALSE(m->getComponent<game::ComputerCornerKick>()->enabled());
            EXPECT_FALSE(m->getComponent<game::ComputerThrowIn>()->enabled());
        }
        EXPECT_NE(engine.find(game::ObjectNames::mainCamera), nullptr);
        EXPECT_EQ(engine.find("SetPieceCamera"), nullptr);
        const Vec3 at = ball->transform().position();
        EXPECT_LT(std::fabs(at.z), 37.5f);
        EXPECT_LT(std::fabs(at.x), 55.0f);
    }

    TempFolder folder;
    Engine engine;
    Input& input = engine.addSystem<Input>();
    GameObject* ball = nullptr;
    game::MatchBall* matchBall = nullptr;
};

TEST_P(MatchSceneSetPiecesTest, ABallOverALineEndsInItsRestartAndPlayGoesOn) {
    const OutOfPlay& out = GetParam();
    SCOPED_TRACE(out.what);
    // Past the ball's cooldowns from the scene's start.
    step(3 * 60);
    sendOut(out);
    for (int frame = 0; frame < 60 && !setPiecePending(); ++frame) step(1);
    if (!out.raised) {
        ASSERT_FALSE(setPiecePending());
        const auto* kick = engine.find(game::KeeperObjectNames::human)->getComponent<game::GoalKick>();
        for (int i = 0; i < 4 * 60 && !kick->ballKicked; ++i) step(1);
        EXPECT_TRUE(kick->ballKicked);
        return;
    }
    ASSERT_TRUE(match().*out.raised);
    // The handlers take over, the taker gets to the ball, the rest take their places.
    step(30);
    if (out.taking == Taking::WithTheButton) tapTheHumanTakersButton();
    // Thrown or kicked within the waits of the throw (0.56 s), the corner (0.95 s) or the
    // human thrower's patience (5 s).
    for (int i = 0; i < 7 * 60 && setPiecePending(); ++i) step(1);
    step(2);
    expectPlayGoesOn();
    EXPECT_TRUE(match().playIsLive);
}

INSTANTIATE_TEST_SUITE_P(Lines, MatchSceneSetPiecesTest, ::testing::ValuesIn(cases));

}  // namespace
