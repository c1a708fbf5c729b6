/*
 * Loads the full match scene on an engine without a window or sound and checks both goalkeepers
 * where they really stand: how they are wired to hand, goal kick and goal triggers, and that a
 * save or a ball over the goal line leads to a goal kick. SetUp registers systems and scenes;
 * load() then builds the scene and fills ball and script, so helpers that touch the ball must come
 * after it. goLive() opens play through the shared GameManager, whose state belongs to the process
 * and not to one engine.
 */
#include "ball/MatchBall.h"
#include "ball/ComputerGoalTrigger.h"
#include "ball/HumanGoalTrigger.h"
#include "content/scenes/KeeperPlacement.h"
#include "content/scenes/MatchSceneBuilder.h"
#include "content/scenes/SceneCatalog.h"
#include "hud_audio/AudioManager.h"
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
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderWorld.h"
#include "platform/store/SettingsStore.h"
#include "setpieces/ComputerGoalkeeper.h"
#include "setpieces/EagerHumanGoalkeeper.h"
#include "setpieces/GoalKick.h"
#include "setpieces/HumanGoalkeeper.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The real match scene, headless, with play live and the period running.
class MatchSceneKeepersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These four resets act on process-wide state, so flags or goals left by an earlier test
        // cannot carry over into this one.
        game::GameManager::resetToStartOfRun();
        game::MatchClock::resetToStartOfRun();
        game::AudioManager::resetToStartOfRun();
        game::HumanKickOff::resetToStartOfRun();
        engine.addSystem<SettingsStore>(folder.path());
        engine.addSystem<PhysicsWorld>();
        // Kept as a reference because Gui is built on it, so Input has to be added first.
        Input& input = engine.addSystem<Input>();
        engine.addSystem<Gui>(engine, input);
        engine.addSystem<AudioSystem>(engine, std::make_unique<SilentAudioBackend>());
        RenderWorld::of(engine);
        // Must happen before load(), which asks for the scene by its name.
        content::registerScenes(engine.scenes());
    }
    void TearDown() override {
        // The setting is static: left at true by the eager test, it would field the eager keeper
        // in later tests and break the check that the default keeper is the plain one.
        content::MatchSceneBuilder::eagerHumanKeeper = false;
        game::AudioManager::resetToStartOfRun();
    }

    // Kept apart from SetUp so that a test can change the scene's settings first, and can load
    // again to start from a fresh scene.
    void load() {
        engine.loadScene(content::MatchSceneBuilder::name);
        step(2);
        ball = engine.findWithTag(game::SceneTags::matchBall);
        ASSERT_NE(ball, nullptr);
        script = ball->getComponent<game::MatchBall>();
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) engine.step(1.0f / 60);
    }
    // Keeper and ball alone: no outfield player runs in to take a ball the keeper is about to
    // gather.
    void benchTheOutfieldPlayers() {
        for (const char* tag : {game::SceneTags::humanPlayer, game::SceneTags::computerStriker,
                                game::SceneTags::computerMidfielder, game::SceneTags::computerDefender})
            for (GameObject* player : engine.findAllWithTag(tag)) player->setActive(false);
    }
    // The period flag matters to the keepers: while it is off, the computer's keeper stands idle
    // instead of chasing a loose ball.
    void goLive() {
        game::GameManager& match = game::GameManager::shared();
        match.playIsLive = true;
        match.periodIsRunning = true;
    }

    // A firm shot from 12 in front of the keeper, straight at it, lofted so that it comes to
    // the keeper at chest height rather than dropping at its feet; true when
    // the keeper held it and then took its goal kick, with no goal scored.
    bool shotIsSavedAndKickedLong(GameObject& keeper) {
        const Vec3 at = keeper.transform().position();
        // Sign of the shot's direction along x: for a keeper at x = 52 the ball starts at 40 and
        // moves at +14, for one at -52 it starts at -40 and moves at -14.
        const float towardKeeper = at.x > 0 ? 1.0f : -1.0f;
        ball->transform().setPosition({at.x - towardKeeper * 12, 1.2f, at.z});
        ball->getComponent<Rigidbody>()->setVelocity({towardKeeper * 14, 1.5f, 0});
        script->setFree();
        script->isKicked = true;
        const auto* goalkeeper = keeper.getComponent<game::Goalkeeper>();
        const auto* kick = keeper.getComponent<game::GoalKick>();
        bool held = false;
        for (int frame = 0; frame < 8 * 60; ++frame) {
            step(1);
            // Latched, because the keeper lets go after two seconds and the ball has no owner by
            // the time of the kick; reading it only at the end would miss the save. The limit of
            // 480 frames, 8 seconds, has to cover flight, hold and kick.
            held = held || goalkeeper->holdsTheBall();
            if (kick->ballKicked) break;
        }
        const game::GameManager& match = game::GameManager::shared();
        return held && kick->ballKicked && match.playerTeamGoals == 0 && match.opponentTeamGoals == 0;
    }

    // Declared before engine and so destroyed after it: the settings store's folder outlives the
    // engine that uses it.
    TempFolder folder;
    Engine engine;
    GameObject* ball = nullptr;
    game::MatchBall* script = nullptr;
};

}  // namespace

TEST_F(MatchSceneKeepersTest, EachGoalHasItsKeeperReadyAndNamedByItsTriggers) {
    load();
    GameObject* human = engine.find(game::KeeperObjectNames::human);
    GameObject* computer = engine.find(game::KeeperObjectNames::computer);
    ASSERT_TRUE(human && computer);
    // The facing check compares signs: a keeper at x = 52 must look toward -x and one at -52
    // toward +x, so the product is negative at both ends.
    for (GameObject* keeper : {human, computer}) {
        const auto* goalkeeper = keeper->getComponent<game::Goalkeeper>();
        ASSERT_NE(goalkeeper, nullptr);
        EXPECT_TRUE(goalkeeper->enabled());
        ASSERT_NE(goalkeeper->hand, nullptr);
        EXPECT_TRUE(goalkeeper->hand->gameObject().compareTag(game::SceneTags::hand));
        EXPECT_TRUE(goalkeeper->hand->isChildOf(keeper->transform()));
        ASSERT_NE(keeper->getComponent<game::GoalKick>(), nullptr);
        EXPECT_FALSE(keeper->getComponent<game::GoalKick>()->enabled());
        // Facing the pitch.
        EXPECT_LT(keeper->transform().forward().x * keeper->transform().position().x, 0);
    }
    EXPECT_NE(human->getComponent<game::HumanGoalkeeper>(), nullptr);
    EXPECT_EQ(human->getComponent<game::EagerHumanGoalkeeper>(), nullptr);
    EXPECT_NE(computer->getComponent<game::ComputerGoalkeeper>(), nullptr);
    const auto* humanGoal = engine.find("GoalTrigger")->getComponent<game::HumanGoalTrigger>();
    ASSERT_NE(humanGoal, nullptr);
    EXPECT_EQ(humanGoal->keeper.get(), human);
    // Searches by component, not by object name, so that each computer goal trigger in the scene
    // is checked.
    for (const auto& object : engine.objects()) {
        if (auto* trigger = object->getComponent<game::ComputerGoalTrigger>()) {
            EXPECT_EQ(trigger->keeper.get(), computer);
        }
    }
}

TEST_F(MatchSceneKeepersTest, TheSceneSettingFieldsTheEagerKeeper) {
    // Set before load(), since the choice of keeper is made while the scene is built.
    content::MatchSceneBuilder::eagerHumanKeeper = true;
    load();
    GameObject* human = engine.find(game::KeeperObjectNames::human);
    ASSERT_NE(human, nullptr);
    EXPECT_NE(human->getComponent<game::EagerHumanGoalkeeper>(), nullptr);
}

TEST_F(MatchSceneKeepersTest, AShotStraightAtEitherKeeperIsCaughtAndKickedLong) {
    for (const char* name : {game::KeeperObjectNames::computer, game::KeeperObjectNames::human}) {
        SCOPED_TRACE(name);
        // Each keeper in a half of its own, past the human keeper's wait after the scene starts.
        load();
        step(3 * 60);
        // Repeated after each load(), because a reloaded scene brings its own players.
        benchTheOutfieldPlayers();
        goLive();
        GameObject* keeper = engine.find(name);
        ASSERT_NE(keeper, nullptr);
        EXPECT_TRUE(shotIsSavedAndKickedLong(*keeper));
    }
}

// A ball the human's players rolled out over the goal line beside the computer's goal stops
// and comes back on the goal-kick spot.
TEST_F(MatchSceneKeepersTest, ABallOverTheGoalLineBesideTheGoalGivesAGoalKick) {
    load();
    goLive();
    ball->transform().setPosition({53, 0.16f, 12});
    ball->getComponent<Rigidbody>()->setVelocity({8, 0, 0});
    script->setFree();
    // The last touch decides the restart: off a human player here it is a goal kick, off the
    // computer's side it would be the human's corner.
    script->lastOwnerTag = game::SceneTags::humanPlayer;
    const auto* kick = engine.find(game::KeeperObjectNames::computer)->getComponent<game::GoalKick>();
    bool placed = false;
    // Stops on the first frame that reports the ball placed, before the kick can carry it off the
    // spot measured below.
    for (int frame = 0; frame < 3 * 60 && !placed; ++frame) {
        step(1);
        placed = kick->ballPlaced;
    }
    ASSERT_TRUE(placed);
    EXPECT_NEAR(ball->transform().position().x, 48, 1e-3f);
    EXPECT_NEAR(ball->transform().position().z, 0, 1e-3f);
}
