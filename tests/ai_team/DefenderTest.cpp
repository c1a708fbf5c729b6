#include "AiTeamFixture.h"

#include "match/ClipNames.h"
#include "match/SceneTags.h"
#include "platform/core/Mathf.h"

#include <cmath>

using platform::Vec3;

namespace {

class DefenderTest : public AiTeamFixture {
protected:
    static float degreesAboveHorizontal(Vec3 direction) {
        return std::asin(direction.normalized().y) * platform::mathf::rad2Deg;
    }
    // 5 units from the ball toward the computer's own goal.
    Vec3 markingPosition() const { return {ballPosition().x + 5, 0, ballPosition().z}; }
};

// A human player holding the ball deep in the computer's half: the defender marks it for 4
// seconds, then goes for the ball and tackles within reach.
TEST_F(DefenderTest, MarksForFourSecondsThenGoesForTheBallAndTackles) {
    platform::GameObject& holder = addHuman({35, 0, 0});
    giveBall(holder);
    game::ComputerDefender& defender = addDefender({48, 0, 0});
    step(234);  // 3.9 s of chasing
    EXPECT_FALSE(defender.isPressing);
    expectNear(defender.targetPosition, markingPosition(), 1e-4f);
    EXPECT_LE(flatDistance(defender.transform().position(), markingPosition()), game::ComputerDefender::chaseArrival);
    EXPECT_FLOAT_EQ(clipsOf(defender.gameObject()).state(game::OutfieldClipNames::backpedal)->speed(),
                    game::ComputerDefender::backpedalClipSpeed);

    step(12);  // 4.1 s
    EXPECT_TRUE(defender.isPressing);
    expectNear(defender.targetPosition, flat(ballPosition()), 1e-4f);
    ASSERT_TRUE(stepUntil([&] { return holds(defender); }, 2.5f));
    EXPECT_TRUE(playing(holder, game::OutfieldClipNames::slideTackle));
    EXPECT_EQ(matchBall.lastOwnerTag, game::SceneTags::computerDefender);
}

// A holder running across the pitch too fast to be caught: the defender presses for five
// seconds, then marks again.
TEST_F(DefenderTest, PressingPhaseEndsAfterFiveSeconds) {
    platform::GameObject& holder = addHuman({35, 0, -30}, 0);
    giveBall(holder);
    game::ComputerDefender& defender = addDefender({45, 0, -30});
    const auto flee = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            holder.transform().setPosition(holder.transform().position() + Vec3{0, 0, 3.5f * frame});
            step();
        }
    };
    flee(246);  // 4.1 s
    EXPECT_TRUE(defender.isPressing);
    flee(294);  // 9.0 s
    EXPECT_TRUE(defender.isPressing);
    flee(12);  // 9.2 s
    EXPECT_FALSE(defender.isPressing);
    expectNear(defender.targetPosition, markingPosition(), 1e-4f);
    EXPECT_FALSE(holds(defender));
}

// While play is stopped the defenders walk home, the active one and its support alike.
TEST_F(DefenderTest, WhilePlayIsStoppedEveryDefenderWalksHome) {
    match().playIsLive = false;
    putBall(35, 0);
    game::ComputerDefender& active = addDefender({38, 0, 0});
    game::ComputerDefender& supporter = addDefender({44, 0, 10});
    step();
    active.homePosition = {42, 0, 3};
    supporter.homePosition = {47, 0, 16};
    runFor(4.0f);

    EXPECT_LE(flatDistance(active.transform().position(), active.homePosition), game::ComputerDefender::chaseArrival);
    EXPECT_LE(flatDistance(supporter.transform().position(), supporter.homePosition),
              game::ComputerDefender::supportArrival);
    EXPECT_FALSE(active.isMoving);
    EXPECT_FALSE(supporter.isMoving);
}

// A defender keeps its side of the ball whoever holds it: slot 2 is 5 to -z and 5 behind.
class DefenderSupportTest : public DefenderTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DefenderSupportTest, SupportsFromBehindTheBallWhoeverHoldsIt) {
    const bool teamMateHolds = GetParam();
    platform::GameObject& holder =
        teamMateHolds ? addMate({35, 0, 0}, game::SceneTags::computerMidfielder) : addHuman({35, 0, 0});
    giveBall(holder);
    addDefender({40, 0, 0});
    game::ComputerDefender& supporter = addDefender({50, 0, -20});
    runFor(1.0f);
    expectNear(supporter.targetPosition, {ballPosition().x + 5, 0, ballPosition().z - 5}, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Holders, DefenderSupportTest, ::testing::Bool());

// The clearance. Holding the ball nearer the attacked goal than x 30 the defender shoots at
// once; after a tackle further back it carries the ball toward goal until its pass lock runs
// out or it crosses x 30, whichever comes first.
struct ClearanceCase {
    float startX;
    float passLock;
    float shotFromX;
};

class ClearanceTest : public DefenderTest, public ::testing::WithParamInterface<ClearanceCase> {};

TEST_P(ClearanceTest, ClearsTowardGoalLiftedFortyDegrees) {
    const ClearanceCase c = GetParam();
    game::ComputerDefender& defender = addDefender({c.startX, 0, 0});
    defender.timeToPass = c.passLock;
    giveBall(defender);
    ASSERT_TRUE(stepUntil([&] { return playing(defender.gameObject(), game::OutfieldClipNames::shot); }, 6.0f));
    EXPECT_NEAR(defender.transform().position().x, c.shotFromX, 0.1f);
    ASSERT_TRUE(stepUntil([&] { return !matchBall.ownerPlayer; }, 0.35f));

    EXPECT_NEAR(ballVelocity().magnitude(), speedOf(game::ComputerDefender::clearanceImpulse), 1e-3f);
    EXPECT_NEAR(degreesAboveHorizontal(ballVelocity()), 40.0f, 1e-2f);
    expectNear(flat(ballVelocity()).normalized(), {-1, 0, 0}, 1e-4f);
    EXPECT_TRUE(matchBall.isKicked);
    EXPECT_GE(timesPlayed("kick"), 1);
}

INSTANTIATE_TEST_SUITE_P(Holders, ClearanceTest,
                         ::testing::Values(
                             // Picked up (no lock) or tackled: at once this side of x 30.
                             ClearanceCase{20, 0, 20}, ClearanceCase{20, 5, 20},
                             // Tackled at 40: carried at 3.25 a second until it crosses 30.
                             ClearanceCase{40, 5, 29.97f},
                             // Tackled at 48: the lock runs out first, 16.25 units on.
                             ClearanceCase{48, 5, 31.75f}));

// A ball already flying from a shot is not cleared again: the shot starts only while the
// ball's mark of a shot is clear.
class KickedBallTest : public DefenderTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KickedBallTest, AShotStartedWhileTheBallIsMarkedKickedDoesNothing) {
    const bool kicked = GetParam();
    game::ComputerDefender& defender = addDefender({40, 0, 0});
    defender.moveSpeed = 0;
    defender.timeToPass = 5;
    giveBall(defender);
    step();
    matchBall.isKicked = kicked;
    defender.startSequence(defender.shotSequence());
    EXPECT_EQ(playing(defender.gameObject(), game::OutfieldClipNames::shot), !kicked);
    runFor(0.4f);
    EXPECT_EQ(holds(defender), kicked);
    EXPECT_EQ(timesPlayed("kick"), kicked ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Marks, KickedBallTest, ::testing::Bool());

}  // namespace
