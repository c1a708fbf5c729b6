#include "AiTeamFixture.h"
#include "match/ClipNames.h"
#include "match/SceneTags.h"

using platform::Vec3;

namespace {

class ChaseTest : public AiTeamFixture {};

TEST_F(ChaseTest, RunsAtALooseBallPicksItUpAndCarriesItTowardGoal) {
    putBall(-20, 0);
    game::ComputerStriker& striker = addStriker({-10, 0, 0});
    runFor(1.0f);
    // 5 x 0.65 units a second, straight at the ball.
    EXPECT_NEAR(striker.transform().position().x, -10 - 3.25f, 0.06f);
    EXPECT_TRUE(playing(striker.gameObject(), game::OutfieldClipNames::run));

    ASSERT_TRUE(stepUntil([&] { return holds(striker); }, 3.0f));
    EXPECT_LT(Vec3::distance(striker.transform().position(), ballPosition()), game::ComputerStriker::ballReach + 0.06f);
    EXPECT_EQ(matchBall.lastOwnerTag, game::SceneTags::computerStriker);

    const float pickedUpAt = striker.transform().position().x;
    runFor(1.0f);
    EXPECT_TRUE(holds(striker));
    EXPECT_NEAR(striker.transform().position().x, pickedUpAt - 3.25f, 0.1f);
    expectNear(striker.transform().forward(), {-1, 0, 0}, 1e-3f);
    expectNear(striker.targetPosition, {-55, 0, 0}, 1e-4f);
}

// The active striker goes for the ball only in the attacking half (-55 < x < 0) and walks home
// elsewhere; a team-mate runs to its support position while the ball is in the middle of the
// pitch (-30 < x < 30), and home too elsewhere.
struct BandCase {
    float ballX;
    Vec3 supporterTarget;
};

class BandTest : public ChaseTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(BandTest, OutsideTheAttackingHalfTheActiveStrikerWalksHome) {
    const BandCase c = GetParam();
    putBall(c.ballX, 0);
    game::ComputerStriker& active = addStriker({4, 0, 0});
    game::ComputerStriker& supporter = addStriker({26, 0, -20});
    step();
    // Homes elsewhere than where they stand, as the kick-off sets them.
    active.homePosition = {0, 0, 4};
    supporter.homePosition = {20, 0, -10};
    runFor(6.0f);

    EXPECT_LE(flatDistance(active.transform().position(), active.homePosition), game::ComputerStriker::chaseArrival);
    EXPECT_FALSE(active.isMoving);
    EXPECT_LE(flatDistance(supporter.transform().position(), c.supporterTarget), game::ComputerStriker::supportArrival);
    EXPECT_FALSE(supporter.isMoving);
    EXPECT_TRUE(playing(active.gameObject(), game::OutfieldClipNames::idle));
}

INSTANTIATE_TEST_SUITE_P(BallOutsideTheStrikersHalf, BandTest,
                         ::testing::Values(
                             // The second striker has slot 2: 15 across to -z, 5 along, here
                             // behind the loose ball toward its own goal.
                             BandCase{10, {15, 0, -15}},
                             BandCase{-60, {20, 0, -10}}));

TEST_F(ChaseTest, WhilePlayIsStoppedOnlyTheActiveStrikerWalksHomeAndFacesTheBall) {
    match().playIsLive = false;
    putBall(0, 0);
    game::ComputerStriker& active = addStriker({-10, 0, 0});
    game::ComputerStriker& other = addStriker({-20, 0, 10});
    step();
    active.homePosition = {-14, 0, 6};
    const Vec3 otherStands = other.transform().position();
    runFor(4.0f);

    EXPECT_LE(flatDistance(active.transform().position(), active.homePosition), game::ComputerStriker::chaseArrival);
    const Vec3 toBall = flat(ballPosition() - active.transform().position()).normalized();
    expectNear(active.transform().forward(), toBall, 1e-3f);
    EXPECT_TRUE(playing(active.gameObject(), game::OutfieldClipNames::idle));

    EXPECT_EQ(other.transform().position(), otherStands);
    EXPECT_FALSE(other.isMoving);
    EXPECT_TRUE(playing(other.gameObject(), game::OutfieldClipNames::idle));
    EXPECT_FALSE(holds(active));
}

// A striker waiting for a pass goes only for a ball within 5 units.
class WaitForPassTest : public ChaseTest, public ::testing::WithParamInterface<float> {};

TEST_P(WaitForPassTest, OnlyANearBallIsChased) {
    const float distance = GetParam();
    game::ComputerStriker& striker = addStriker({-10, 0, 0});
    putBall(-10 - distance, 0);
    step();
    striker.waitForPass();
    EXPECT_FLOAT_EQ(striker.passWaitLeft, game::ComputerStriker::passWaitSeconds);
    const Vec3 before = striker.transform().position();
    runFor(0.5f);
    EXPECT_EQ(striker.transform().position() != before, distance < game::ComputerStriker::chaseWhileWaitingWithin);
}

INSTANTIATE_TEST_SUITE_P(BallDistances, WaitForPassTest, ::testing::Values(4.9f, 6.0f));

}  // namespace
