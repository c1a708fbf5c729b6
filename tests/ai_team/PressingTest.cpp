#include "AiTeamFixture.h"
#include "match/ClipNames.h"
#include "match/SceneTags.h"

using platform::Vec3;

namespace {

// A human player holding the ball in the strikers' half, facing the striker that comes for it.
class PressingTest : public AiTeamFixture {
protected:
    PressingTest() { giveBall(holder); }

    // 10 units from the ball toward the computer's own goal.
    Vec3 markingPosition() const { return {ballPosition().x + 10, 0, ballPosition().z}; }

    platform::GameObject& holder = addHuman({-20, 0, 0});
    game::ComputerStriker& striker = addStriker({-6, 0, 0});
};

TEST_F(PressingTest, MarksForThreeSecondsThenGoesForTheBallAndTackles) {
    step(174);  // 2.9 s of chasing
    EXPECT_FALSE(striker.isPressing);
    expectNear(striker.targetPosition, markingPosition(), 1e-4f);
    EXPECT_LE(flatDistance(striker.transform().position(), markingPosition()), game::ComputerStriker::chaseArrival);
    EXPECT_FALSE(striker.isMoving);

    step(12);  // 3.1 s
    EXPECT_TRUE(striker.isPressing);
    expectNear(striker.targetPosition, flat(ballPosition()), 1e-4f);

    // Ten units to run at 3.25 a second, well inside the four seconds of pressing.
    ASSERT_TRUE(stepUntil([&] { return holds(striker); }, 3.8f));
    EXPECT_TRUE(striker.isPressing);
    EXPECT_TRUE(playing(holder, game::OutfieldClipNames::slideTackle));
    EXPECT_EQ(matchBall.lastOwnerTag, game::SceneTags::computerStriker);
    // Set in the tackle's frame, which then counted down one frame.
    EXPECT_NEAR(striker.timeToPass, game::ComputerStriker::passLockAfterTackle, frame + 1e-4f);
}

// A holder running away too fast to be caught: the striker presses for four seconds, then
// marks again.
TEST_F(PressingTest, PressingPhaseEndsAfterFourSeconds) {
    const auto flee = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            holder.transform().setPosition(holder.transform().position() + Vec3{-4 * frame, 0, 0});
            step();
        }
    };
    flee(174);
    EXPECT_FALSE(striker.isPressing);
    flee(12);
    EXPECT_TRUE(striker.isPressing);
    flee(228);  // 6.9 s
    EXPECT_TRUE(striker.isPressing);
    flee(18);  // 7.2 s
    EXPECT_FALSE(striker.isPressing);
    EXPECT_LT(striker.pressingClock, 0.25f);
    expectNear(striker.targetPosition, markingPosition(), 1e-4f);
    EXPECT_FALSE(holds(striker));
}

// The pressing clock runs only while the active striker chases inside its band.
TEST_F(PressingTest, PressingClockKeepsItsValueWhileTheBallIsOutsideTheBand) {
    runFor(2.0f);
    const float pressed = striker.pressingClock;
    EXPECT_NEAR(pressed, 2.0f, frame + 1e-4f);
    holder.transform().setPosition({10, 0, 0});
    runFor(1.5f);
    EXPECT_FLOAT_EQ(striker.pressingClock, pressed);
    EXPECT_FALSE(striker.isPressing);
}

}  // namespace
