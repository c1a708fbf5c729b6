/*
 * Checks how an animator component keeps named float parameters: what a declared one starts at,
 * what setting it does, and how misuse is answered. The fixture declares two parameters before
 * each test, and the tests then assert on both the values and the number of log lines naming a
 * parameter.
 */
#include "AnimationFixture.h"

#include "platform/animation/ParameterAnimator.h"
#include "support/LogCapture.h"

using namespace platform;

class ParameterAnimatorTest : public ::testing::Test {
protected:
    ParameterAnimatorTest() {
        animator.addFloat("warmup1");
        animator.addFloat("warmup2", 0.5f);
    }
    LogCapture log;
    // Members are built in this order, so the engine exists before the component reference below
    // is taken from it.
    Engine engine;
    ParameterAnimator& animator = engine.createObject("Warmup").addComponent<ParameterAnimator>();
};

TEST_F(ParameterAnimatorTest, DeclaredFloatsStartAtTheirValueAndKeepWhatIsSet) {
    EXPECT_FLOAT_EQ(animator.getFloat("warmup1"), 0);
    EXPECT_FLOAT_EQ(animator.getFloat("warmup2"), 0.5f);
    animator.setFloat("warmup1", 0.2f);
    animator.setFloat("warmup2", 0);
    EXPECT_FLOAT_EQ(animator.getFloat("warmup1"), 0.2f);
    EXPECT_FLOAT_EQ(animator.getFloat("warmup2"), 0);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ParameterAnimatorTest, AnUndeclaredNameIsLoggedOnceAndNotCreated) {
    // Three rounds make six calls with the unknown name, a set and a get each, yet one log line is
    // expected.
    for (int i = 0; i < 3; ++i) {
        animator.setFloat("warmup3", 0.2f);
        EXPECT_FLOAT_EQ(animator.getFloat("warmup3"), 0);
    }
    EXPECT_FALSE(animator.hasFloat("warmup3"));
    EXPECT_EQ(log.timesSaid("warmup3"), 1);
}

TEST_F(ParameterAnimatorTest, AValueThatIsNotANumberIsLoggedAndIgnored) {
    animator.setFloat("warmup2", std::nanf(""));
    EXPECT_FLOAT_EQ(animator.getFloat("warmup2"), 0.5f);
    EXPECT_EQ(log.timesSaid("warmup2"), 1);
}

TEST_F(ParameterAnimatorTest, DeclaringAgainResetsTheValue) {
    animator.setFloat("warmup1", 0.7f);
    animator.addFloat("warmup1", 0.1f);
    EXPECT_FLOAT_EQ(animator.getFloat("warmup1"), 0.1f);
}
