#include "CoreFixture.h"

#include <gtest/gtest.h>

using namespace platform;

// What a phone does to the frame loop: a stall of seconds between two frames (a call, the game
// in the background), and code that asks for two scene loads in one frame.

namespace {
struct Stepper : Behaviour {
    int steps = 0, calls = 0;
    Stepper() { registerCall("Due", [this] { ++calls; }); }
    void fixedUpdate() override { ++steps; }
};
}  // namespace

TEST(FrameLoopFaults, AStallOfSecondsCatchesUpByTheCapAndNoMore) {
    Engine engine;
    auto& stepper = engine.createObject("s").addComponent<Stepper>();
    engine.step(1.0f / 60);
    stepper.invoke("Due", 0.3f);
    const int before = stepper.steps;

    engine.step(5.0f);
    EXPECT_NEAR(engine.clock().deltaTime(), Clock::maximumDeltaTime, 1e-6f);
    EXPECT_LE(stepper.steps - before, 17) << "a third of a second is at most 17 steps of 0.02 s";
    EXPECT_EQ(stepper.calls, 1) << "the call that came due in the stall fires once";

    engine.step(1.0f / 60);
    EXPECT_NEAR(engine.clock().deltaTime(), 1.0f / 60, 1e-6f) << "the next frame is an ordinary one";
    EXPECT_EQ(stepper.calls, 1);
}

TEST(FrameLoopFaults, TwoSceneLoadsAskedInOneFrameLoadTheLastOnce) {
    Engine engine;
    int menuBuilds = 0, matchBuilds = 0;
    engine.scenes().add("MainMenu", [&](Engine& e) {
        ++menuBuilds;
        e.createObject("menu");
    });
    engine.scenes().add("MatchScene", [&](Engine& e) {
        ++matchBuilds;
        e.createObject("pitch");
    });
    engine.loadScene("MainMenu");
    engine.loadScene("MatchScene");
    engine.loadScene("MatchScene");
    engine.step(1.0f / 60);

    EXPECT_EQ(menuBuilds, 0);
    EXPECT_EQ(matchBuilds, 1);
    EXPECT_EQ(engine.currentSceneName(), "MatchScene");
    EXPECT_NE(engine.find("pitch"), nullptr);
    engine.step(1.0f / 60);
    EXPECT_EQ(matchBuilds, 1) << "nothing is left pending for the next frame";
}
