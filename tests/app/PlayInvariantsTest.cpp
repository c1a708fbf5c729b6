/*
 * Checks that PlayInvariants reports broken rules of play and stays quiet otherwise. A tiny match
 * scene holding only a tagged ball with a rigidbody stands in for the stadium, and the tests spoil
 * the ball or the shared match flags directly. check() gives nothing while all is well and a
 * description once a rule is broken. It also keeps track of time between calls, so the stoppage
 * test calls it after each frame.
 */
#include "app/PlayInvariants.h"
#include "match/GameManager.h"
#include "match/HumanKickOff.h"
#include "match/PauseController.h"
#include "match/SceneNames.h"
#include "match/SceneTags.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::Vec3;

class PlayInvariantsTest : public ::testing::Test {
protected:
    PlayInvariantsTest() {
        game::GameManager::resetToStartOfRun();
        game::HumanKickOff::resetToStartOfRun();
        game::PauseController::resetToStartOfRun();
        // The builder runs when the scene is loaded below, and only then are ball and body set.
        engine.scenes().add(game::SceneNames::match, [this](platform::Engine& e) {
            ball = &e.createObject("Ball");
            ball->setTag(game::SceneTags::matchBall);
            body = &ball->addComponent<platform::Rigidbody>();
        });
        engine.loadScene(game::SceneNames::match);
        engine.step(1.0f / 60);
        game::HumanKickOff::humanKicksOff = false;
    }
    ~PlayInvariantsTest() override {
        game::GameManager::resetToStartOfRun();
        game::HumanKickOff::resetToStartOfRun();
    }

    platform::Engine engine;
    platform::GameObject* ball = nullptr;
    platform::Rigidbody* body = nullptr;
    app::PlayInvariants invariants;
};

TEST_F(PlayInvariantsTest, EachBrokenRuleIsNamed) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        const char* said;
    } cases[] = {
        {"a position that is not a number", [&] { ball->transform().setPosition({nan, 0, 0}); }, "position"},
        {"the ball behind the stands", [&] { ball->transform().setPosition({70, 0.15f, 0}); }, "left the stadium"},
        {"two throw-ins at once",
         [&] { game::GameManager::shared().humanThrowIn = game::GameManager::shared().computerThrowIn = true; },
         "throw-in"},
    };
    // Everything a row may have spoilt is put right first, and the check must then be quiet. What
    // it says after breakIt() therefore comes from this row alone.
    for (const Case& c : cases) {
        ball->transform().setPosition({0, 0.15f, 0});
        body->setVelocity({});
        game::GameManager::shared().humanThrowIn = game::GameManager::shared().computerThrowIn = false;
        ASSERT_FALSE(invariants.check(engine)) << c.name;
        c.breakIt();
        const auto broken = invariants.check(engine);
        ASSERT_TRUE(broken) << c.name;
        EXPECT_NE(broken->find(c.said), std::string::npos) << c.name << ": " << *broken;
    }
}

TEST_F(PlayInvariantsTest, AStoppageWithNoDialogIsStuckAfterAMinuteUnlessItWaitsForTheHuman) {
    game::GameManager& match = game::GameManager::shared();
    match.playIsLive = false;
    // Steps and checks frame by frame, stopping at the first complaint: runFor(59) is up to 3540
    // frames.
    auto runFor = [&](double seconds) {
        std::optional<std::string> broken;
        for (int frame = 0; frame < seconds * 60 && !broken; ++frame) {
            engine.step(1.0f / 60);
            broken = invariants.check(engine);
        }
        return broken;
    };
    EXPECT_FALSE(runFor(59));
    // Adds to the 59 seconds already stood, making 61, so the count must carry over from the call
    // before.
    EXPECT_TRUE(runFor(2)) << "past a minute of standing still";

    // The minute has already run out on this same object, so the exemption has to hold from the
    // first frame as well as for longer than a minute.
    game::HumanKickOff::humanKicksOff = true;
    EXPECT_FALSE(runFor(61)) << "the human's kick-off waits for the human";
    game::HumanKickOff::humanKicksOff = false;
    match.showHalfTimeDialog = true;
    EXPECT_FALSE(runFor(61)) << "a dialog is up";
    match.showHalfTimeDialog = false;
    match.playIsLive = true;
    EXPECT_FALSE(runFor(61));
}
