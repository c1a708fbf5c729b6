#include "AiTeamFixture.h"

#include "match/ClipNames.h"
#include "platform/core/Mathf.h"

#include <cmath>

using platform::Vec3;

namespace {

class MidfielderTest : public AiTeamFixture {};

// A midfielder holding the ball shoots once nearer the goal than x -32, live play or not. The
// decision is asked of it directly, as the ball's own rules let nobody but a keeper hold it
// while play is stopped.
struct ShootingLineCase {
    float x;
    bool playIsLive;
};

class MidfielderShootingLineTest : public MidfielderTest, public ::testing::WithParamInterface<ShootingLineCase> {};

TEST_P(MidfielderShootingLineTest, ShootsOnlyFromBeyondXMinus32) {
    const ShootingLineCase c = GetParam();
    const bool shoots = c.x < game::ComputerMidfielder::shootingLine;
    game::ComputerMidfielder& midfielder = addMidfielder({c.x, 0, 8});
    midfielder.moveSpeed = 0;
    giveBall(midfielder);
    step();
    match().playIsLive = c.playIsLive;
    giveBall(midfielder);
    midfielder.update();
    EXPECT_EQ(playing(midfielder.gameObject(), game::OutfieldClipNames::shot), shoots);
    EXPECT_EQ(engine.sequences().runningCount(midfielder) > 0, shoots);
}

INSTANTIATE_TEST_SUITE_P(Lines, MidfielderShootingLineTest,
                         ::testing::Values(ShootingLineCase{-33, true}, ShootingLineCase{-33, false},
                                           ShootingLineCase{-31, true}, ShootingLineCase{-31, false}));

TEST_F(MidfielderTest, TheShotLeavesTowardTheGoalLiftedTwentyDegrees) {
    game::ComputerMidfielder& midfielder = addMidfielder({-33, 0, 0});
    midfielder.moveSpeed = 0;
    giveBall(midfielder);
    ASSERT_TRUE(stepUntil([&] { return !matchBall.ownerPlayer; }, 0.4f));
    EXPECT_NEAR(ballVelocity().magnitude(), speedOf(game::ComputerMidfielder::shotImpulse), 1e-4f);
    EXPECT_NEAR(std::asin(ballVelocity().normalized().y) * platform::mathf::rad2Deg, 20.0f, 1e-2f);
    EXPECT_GE(timesPlayed("kick"), 1);
}

// Stands for the throw-in or corner handler of the same object.
class SetPieceHandler : public platform::Behaviour {};

using Flag = bool game::GameManager::*;

struct HandOverCase {
    const char* name;
    std::vector<Flag> flags;
    bool toFoulHandler;
};

class HandOverTest : public MidfielderTest, public ::testing::WithParamInterface<HandOverCase> {};

// A pending throw-in hands the midfielder to its foul handler, a pending corner to its corner
// handler; the handler hands it back.
TEST_P(HandOverTest, APendingSetPieceHandsTheMidfielderToItsHandler) {
    const HandOverCase c = GetParam();
    game::ComputerMidfielder& midfielder = addMidfielder({10, 0, 0});
    auto& foul = midfielder.gameObject().addComponent<SetPieceHandler>();
    auto& corner = midfielder.gameObject().addComponent<SetPieceHandler>();
    foul.setEnabled(false);
    corner.setEnabled(false);
    midfielder.foulHandler = &foul;
    midfielder.cornerKickHandler = &corner;
    step();
    for (Flag flag : c.flags) match().*flag = true;
    step();

    EXPECT_FALSE(midfielder.enabled());
    EXPECT_EQ(foul.enabled(), c.toFoulHandler);
    EXPECT_EQ(corner.enabled(), !c.toFoulHandler);

    for (Flag flag : c.flags) match().*flag = false;
    (c.toFoulHandler ? foul : corner).setEnabled(false);
    midfielder.setEnabled(true);
    putBall(5, 0);
    runFor(0.5f);
    EXPECT_TRUE(midfielder.isMoving);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, HandOverTest,
    ::testing::Values(HandOverCase{"HumanThrowIn", {&game::GameManager::humanThrowIn}, true},
                      HandOverCase{"ComputerThrowIn", {&game::GameManager::computerThrowIn}, true},
                      HandOverCase{"HumanCorner", {&game::GameManager::humanCorner}, false},
                      HandOverCase{"ComputerCorner", {&game::GameManager::computerCorner}, false},
                      HandOverCase{"ThrowInBeforeCorner",
                                   {&game::GameManager::computerCorner, &game::GameManager::humanThrowIn},
                                   true}),
    [](const auto& info) { return std::string(info.param.name); });

// With no handler on its object the midfielder waits out the set piece as the others do.
TEST_F(MidfielderTest, WithoutAHandlerItStandsFacingTheBall) {
    match().humanThrowIn = true;
    putBall(5, 5);
    game::ComputerMidfielder& midfielder = addMidfielder({10, 0, 0});
    runFor(1.0f);
    EXPECT_TRUE(midfielder.enabled());
    EXPECT_EQ(midfielder.transform().position(), Vec3(10, 0, 0));
    expectNear(midfielder.transform().forward(), (ballPosition() - Vec3{10, 0, 0}).normalized(), 1e-4f);
    EXPECT_TRUE(playing(midfielder.gameObject(), game::OutfieldClipNames::idle));
}

}  // namespace
