#include "AiTeamFixture.h"

#include "match/ClipNames.h"
#include "platform/core/Mathf.h"

#include <cmath>

using platform::Vec3;

namespace {

// A striker on the ball that stays where it is put (no speed), with the goal at (-55, 0, 0).
class ShotTest : public AiTeamFixture {
protected:
    game::ComputerStriker& placeShooter(Vec3 at) {
        game::ComputerStriker& striker = addStriker(at);
        striker.moveSpeed = 0;
        giveBall(striker);
        return striker;
    }
    static float degreesAboveHorizontal(Vec3 direction) {
        return std::asin(direction.normalized().y) * platform::mathf::rad2Deg;
    }
};

class ShootingLineTest : public ShotTest, public ::testing::WithParamInterface<float> {};

TEST_P(ShootingLineTest, ShootsOnlyFromBeyondXMinus38) {
    const float x = GetParam();
    const bool shoots = x < game::ComputerStriker::shootingLine;
    game::ComputerStriker& striker = placeShooter({x, 0, 8});
    step(3);
    EXPECT_EQ(playing(striker.gameObject(), game::OutfieldClipNames::shot), shoots);
    runFor(0.4f);
    EXPECT_EQ(holds(striker), !shoots);
    EXPECT_EQ(timesPlayed("kick") > 0, shoots);
}

INSTANTIATE_TEST_SUITE_P(Lines, ShootingLineTest, ::testing::Values(-38.0f, -38.5f));

TEST_F(ShotTest, TheShotLeavesTowardTheGoalLiftedFiveDegrees) {
    game::ComputerStriker& striker = placeShooter({-39, 0, 10});
    const Vec3 towardGoal = Vec3{-16, 0, -10}.normalized();
    step();
    expectNear(striker.transform().forward(), towardGoal, 1e-5f);
    ASSERT_TRUE(stepUntil([&] { return !matchBall.ownerPlayer; }, 0.35f));

    // The first kick of the ball at rest: 150 along the line.
    EXPECT_NEAR(ballVelocity().magnitude(), speedOf(150), 1e-4f);
    EXPECT_NEAR(degreesAboveHorizontal(ballVelocity()), 5.0f, 1e-2f);
    expectNear(flat(ballVelocity()).normalized(), towardGoal, 1e-4f);
    EXPECT_TRUE(matchBall.isKicked);
    EXPECT_GE(timesPlayed("kick"), 1);
}

// Nothing stops the shot already under way: a new one starts on every frame the striker still
// has the ball, and each of them kicks it again along the same line when its wait ends.
TEST_F(ShotTest, EveryFrameWithTheBallStartsAnotherShotAndEachOneKicks) {
    game::ComputerStriker& striker = placeShooter({-40, 0, 0});
    int framesOnTheBall = 0;
    while (holds(striker) && framesOnTheBall < 60) {
        ++framesOnTheBall;
        step();
    }
    EXPECT_GT(framesOnTheBall, 1);
    EXPECT_GT(engine.sequences().runningCount(striker), 1);
    runFor(0.4f);

    EXPECT_EQ(engine.sequences().runningCount(striker), 0);
    EXPECT_EQ(timesPlayed("kick"), framesOnTheBall);
    EXPECT_NEAR(degreesAboveHorizontal(ballVelocity()), 5.0f, 1e-2f);
    expectNear(flat(ballVelocity()).normalized(), {-1, 0, 0}, 1e-4f);
    // The ball's own cap holds the kicks in.
    EXPECT_LE(ballVelocity().magnitude(), game::MatchBall::maximumSpeed + speedOf(150) + 1e-3f);
}

}  // namespace

// A pause freezes the game clock but frames go on; a shooter that decided in each of them would
// have every shot kick at once when the pause ends.
TEST_F(ShotTest, NothingIsDecidedWhileTheGameStandsStill) {
    game::ComputerStriker& striker = placeShooter({-39, 0, 10});
    engine.clock().setTimeScale(0);
    step(120);
    EXPECT_FALSE(playing(striker.gameObject(), game::OutfieldClipNames::shot));
    EXPECT_TRUE(holds(striker));
    engine.clock().setTimeScale(1);
    runFor(0.4f);
    EXPECT_FALSE(holds(striker)) << "play goes on after the pause";
    EXPECT_LE(timesPlayed("kick"), 24) << "no more kicks than the shots a live 0.4 s starts";
}
