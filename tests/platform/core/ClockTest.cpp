/*
 * Checks how the engine's clock turns real frame lengths into game time and fixed steps. A frame
 * is first capped, then scaled by the game speed, and the scaled time decides how many fixed
 * steps, timed calls and sequence resumes come due. Unscaled time takes the cap but not the speed.
 */
#include "CoreFixture.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
struct StepCounter : Behaviour {
    int steps = 0;
    float stepDelta = 0;
    void fixedUpdate() override {
        ++steps;
        // Read inside a fixed step, the delta is the step's 0.02 s and not the length of the frame
        // around it.
        stepDelta = clock().deltaTime();
    }
};
}  // namespace

TEST(Clock, LongFrameAdvancesByTheCapOnly) {
    Engine engine;
    engine.step(2.0f);
    EXPECT_NEAR(engine.clock().time(), 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(engine.clock().deltaTime(), 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(engine.clock().unscaledDeltaTime(), 1.0f / 3.0f, 1e-6f);
}

TEST(Clock, GameSpeedScalesTheClockButNotUnscaledTime) {
    Engine engine;
    engine.clock().setTimeScale(0.5f);
    engine.step(0.1f);
    EXPECT_NEAR(engine.clock().time(), 0.05f, 1e-6f);
    EXPECT_NEAR(engine.clock().deltaTime(), 0.05f, 1e-6f);
    EXPECT_NEAR(engine.clock().unscaledTime(), 0.1f, 1e-6f);
}

TEST(Clock, FixedStepsComeDueEvery20Milliseconds) {
    Engine engine;
    auto& counter = engine.createObject("c").addComponent<StepCounter>();
    engine.step(0.01f);  // starts the behaviour; no step due yet
    EXPECT_EQ(counter.steps, 0);
    engine.step(0.05f);  // 0.06 s in all: three steps
    EXPECT_EQ(counter.steps, 3);
    EXPECT_FLOAT_EQ(counter.stepDelta, 0.02f);
    // The three steps used up the 0.06 s, so 50 more frames of 0.02 s bring 50 more steps, 53 in
    // all.
    for (int i = 0; i < 50; ++i) engine.step(0.02f);
    EXPECT_EQ(counter.steps, 53);
}

TEST(Clock, GameSpeedZeroFreezesClockSequencesTimedCallsAndPhysicsSteps) {
    struct Frozen : Behaviour {
        int steps = 0, calls = 0, resumes = 0;
        // Registers the function under the name that invoke() is given below.
        Frozen() { registerCall("Tick", [this] { ++calls; }); }
        void fixedUpdate() override { ++steps; }
        Sequence loop() {
            for (;;) {
                co_await nextFrame();
                ++resumes;
            }
        }
    };
    Engine engine;
    auto& f = engine.createObject("f").addComponent<Frozen>();
    engine.step(0.02f);
    f.invoke("Tick", 0.01f);
    f.startSequence(f.loop());
    engine.clock().setTimeScale(0);
    // The first frame may already have run a step, so later counts are compared with this one.
    int stepsBefore = f.steps;
    for (int i = 0; i < 30; ++i) engine.step(1.0f / 30);
    EXPECT_EQ(f.steps, stepsBefore);
    EXPECT_EQ(f.calls, 0);
    EXPECT_EQ(f.resumes, 0);
    EXPECT_FLOAT_EQ(engine.clock().deltaTime(), 0);
    EXPECT_NEAR(engine.clock().time(), 0.02f, 1e-6f);
    engine.clock().setTimeScale(1);
    // At normal speed, one 0.02 s frame is enough for one fixed step, the call due after 0.01 s
    // and one resume. Nothing piled up during the 30 frozen frames.
    engine.step(0.02f);
    EXPECT_EQ(f.calls, 1);
    EXPECT_EQ(f.resumes, 1);
    EXPECT_EQ(f.steps, stepsBefore + 1);
}
