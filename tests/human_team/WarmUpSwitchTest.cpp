/*
 * Checks a component that turns key presses into the weights of three warm-up parameters on an
 * animator: the chosen one gets 0.2 and the others 0. Keys are set on the input system and take
 * effect when the engine steps, after which the weights are read back from the animator.
 */
#include "human_team/WarmUpSwitch.h"
#include "platform/animation/ParameterAnimator.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

using game::WarmUpSwitch;
using platform::Key;

namespace {

class WarmUpSwitchTest : public ::testing::Test {
protected:
    platform::Engine engine;
    platform::Input& input = engine.addSystem<platform::Input>();
    platform::GameObject& model = engine.createObject("WarmUpModel");
    // Must stay declared above warmUps: members are initialised in this order, so the animator is
    // already on the model when the switch is added. The switch finds it without being told.
    platform::ParameterAnimator& animator = makeAnimator();
    WarmUpSwitch& warmUps = model.addComponent<WarmUpSwitch>();

    platform::ParameterAnimator& makeAnimator() {
        auto& a = model.addComponent<platform::ParameterAnimator>();
        a.addFloat("warmup1", 0.2f);
        a.addFloat("warmup2");
        a.addFloat("warmup3");
        return a;
    }
    // Presses the keys together in one frame and lets go of them in the next.
    void pressTogether(std::initializer_list<Key> keys) {
        for (Key k : keys) input.setKey(k, true);
        engine.step(1 / 60.f);
        for (Key k : keys) input.setKey(k, false);
        engine.step(1 / 60.f);
    }
    std::array<float, 3> weights() const {
        return {animator.getFloat("warmup1"), animator.getFloat("warmup2"), animator.getFloat("warmup3")};
    }
};

}  // namespace

TEST_F(WarmUpSwitchTest, EachKeyGivesItsWarmUpTheWeightAndTheOthersNone) {
    struct Case {
        const char* name;
        std::initializer_list<Key> keys;
        std::array<float, 3> expected;
    };
    // The cases build on each other, since the animator is never reset. The last one expects B's
    // weight because the case before left it there, so reordering the rows changes the results.
    const Case cases[] = {
        {"B", {Key::B}, {0, 0.2f, 0}},
        {"C", {Key::C}, {0, 0, 0.2f}},
        {"A", {Key::A}, {0.2f, 0, 0}},
        {"A, B and C in one frame: C is taken last", {Key::A, Key::B, Key::C}, {0, 0, 0.2f}},
        {"A and B in one frame", {Key::B, Key::A}, {0, 0.2f, 0}},
        {"another key changes nothing", {Key::D}, {0, 0.2f, 0}},
    };
    engine.step(1 / 60.f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pressTogether(c.keys);
        EXPECT_EQ(weights(), c.expected);
    }
    EXPECT_EQ(warmUps.animator, &animator);
}

TEST_F(WarmUpSwitchTest, AKeyHeldDownSwitchesOnlyInTheFrameItWentDown) {
    engine.step(1 / 60.f);
    input.setKey(Key::B, true);
    engine.step(1 / 60.f);
    animator.setFloat("warmup2", 0.05f);  // something else blends it down meanwhile
    // B is still down in this frame. Were the key's held state read instead of its going down, the
    // weight would jump back to 0.2.
    engine.step(1 / 60.f);
    EXPECT_FLOAT_EQ(animator.getFloat("warmup2"), 0.05f);
}
