#include "ai_team/ComputerDefender.h"
#include "ai_team/ComputerMidfielder.h"
#include "ai_team/ComputerStriker.h"
#include "ball/MatchBall.h"
#include "content/scenes/MatchSceneBuilder.h"
#include "content/scenes/SceneCatalog.h"
#include "hud_audio/AudioManager.h"
#include "human_team/Player.h"
#include "match/ComputerKickOff.h"
#include "match/GameManager.h"
#include "match/HumanKickOff.h"
#include "match/MatchClock.h"
#include "match/SceneTags.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderWorld.h"
#include "platform/store/SettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The real match scene, loaded headless with the computer to kick off, and left to play with
// nobody on the human's controls.
class ComputerKickOffSceneTest : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60;

    void SetUp() override {
        startRun();
        engine.addSystem<SettingsStore>(folder.path());
        engine.addSystem<PhysicsWorld>();
        Input& input = engine.addSystem<Input>();
        engine.addSystem<Gui>(engine, input);
        engine.addSystem<AudioSystem>(engine, std::make_unique<SilentAudioBackend>());
        RenderWorld::of(engine);
        content::registerScenes(engine.scenes());
    }
    void TearDown() override { startRun(); }

    static void startRun() {
        game::GameManager::resetToStartOfRun();
        game::MatchClock::resetToStartOfRun();
        game::AudioManager::resetToStartOfRun();
        game::HumanKickOff::resetToStartOfRun();
        game::Player::resetToStartOfRun();
        game::ComputerStriker::resetToStartOfRun();
        game::ComputerMidfielder::resetToStartOfRun();
        game::ComputerDefender::resetToStartOfRun();
    }

    void loadComputersKickOff() {
        game::HumanKickOff::humanKicksOff = false;
        engine.loadScene(content::MatchSceneBuilder::name);
        engine.step(frame);
        ball = engine.findWithTag(game::SceneTags::matchBall)->getComponent<game::MatchBall>();
        taker = engine.findWithTag(game::SceneTags::computerStriker);
        ASSERT_NE(taker->getComponent<game::ComputerKickOff>(), nullptr);
    }

    // Steps until the ball has a holder; that holder, or nobody within the time.
    const GameObject* firstHolderWithin(float seconds) {
        for (float t = 0; t < seconds && !ball->ownerPlayer; t += frame) engine.step(frame);
        return ball->ownerPlayer ? &ball->ownerPlayer->gameObject() : nullptr;
    }

    TempFolder folder;
    Engine engine;
    game::MatchBall* ball = nullptr;
    const GameObject* taker = nullptr;
};

// A first half, where the strikers run to their formation slots, and a second, where they
// run at the ball itself: either way the pass from the centre spot goes to the striker
// waiting on its line, and a computer player has the ball before any human player.
TEST_F(ComputerKickOffSceneTest, TheKickOffPassReachesAComputerPlayer) {
    for (const bool firstHalfOfTheRun : {true, false}) {
        SCOPED_TRACE(firstHalfOfTheRun ? "first half of the run" : "a later half");
        if (!firstHalfOfTheRun) game::GameManager::shared().isFirstHalf = false;
        loadComputersKickOff();
        // The taker walks to the ball and kicks off a second after it gets there.
        const GameObject* holder = firstHolderWithin(10);
        ASSERT_TRUE(game::GameManager::shared().playIsLive);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->name(), game::ObjectNames::computerPlayer);
        EXPECT_NE(holder, taker);
        EXPECT_EQ(holder->tag(), game::SceneTags::computerStriker);
    }
}

}  // namespace
