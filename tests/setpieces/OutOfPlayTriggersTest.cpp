/*
 * Checks what the goal-line and touch-line triggers decide when the ball goes out: corner, goal
 * kick or throw-in, and from which spot. Each test adds a trigger to a bare object, and most then
 * hand it the ball's collider directly, so no physics step has to bring about the contact. The
 * trigger's answer is read from the shared match state (pending flags and set-piece spot), the
 * ball's owner and velocity, and, for goal kicks, which of the keeper's two behaviours is enabled.
 * State that influences the decision, such as a pending throw-in, must be set before the ball
 * enters.
 */
#include "KeeperFixture.h"
#include "match/SceneTags.h"
#include "platform/physics/SphereCollider.h"
#include "setpieces/ComputerGoalKick.h"
#include "setpieces/ComputerGoalLineTrigger.h"
#include "setpieces/ComputerGoalkeeper.h"
#include "setpieces/HumanGoalLineTrigger.h"
#include "setpieces/TouchLineTrigger.h"

#include <string>

using platform::Vec3;

namespace {

using Flag = bool game::GameManager::*;

// A trigger of each kind, told of the ball by hand, and a keeper taking goal kicks.
class OutOfPlayTriggersTest : public KeeperFixture<game::ComputerGoalkeeper, game::ComputerGoalKick> {
protected:
    OutOfPlayTriggersTest() { placeKeeper({52, 0, 0}, -90); }

    // The ball arrives moving and owned, so a test can tell whether the trigger stopped or
    // released it. The owner is the keeper whatever the tag says, so a result that follows the tag
    // cannot have come from the owner pointer.
    void enter(platform::Behaviour& trigger, Vec3 at, const std::string& lastOwnerTag) {
        putBall(at);
        body.setKinematic(false);
        body.setVelocity({3, 0, 4});
        ball.lastOwnerTag = lastOwnerTag;
        ball.ownerPlayer = &keeperObject->transform();
        trigger.onTriggerEnter(*ball.gameObject().getComponent<platform::SphereCollider>());
    }
    // Both halves must hold: a keeper still in normal play, or one with neither behaviour enabled,
    // does not count as having taken over.
    bool goalKickTaken() const { return !keeper->enabled() && kick->enabled(); }

    platform::GameObject& lines = engine.createObject("Lines");
};

struct GoalLineCase {
    bool computersLine;
    const char* lastOwnerTag;
    Flag corner;  // nullptr: a goal kick
};

class GoalLineTest : public OutOfPlayTriggersTest, public ::testing::WithParamInterface<GoalLineCase> {};

// Who gets the restart is read from the last owner's tag alone: off the defending side a
// corner for the attackers, off the attackers a goal kick.
TEST_P(GoalLineTest, TheLastOwnersTagDecidesBetweenCornerAndGoalKick) {
    const GoalLineCase& c = GetParam();
    // The cast gives both branches the common base type; the two trigger classes would otherwise
    // leave the conditional without one.
    game::GoalLineTrigger& trigger = c.computersLine
                                         ? static_cast<game::GoalLineTrigger&>(lines.addComponent<game::ComputerGoalLineTrigger>())
                                         : lines.addComponent<game::HumanGoalLineTrigger>();
    // Needed before the ball enters, for the goal-kick cases; the tests below that expect a corner
    // or no reaction leave it unset.
    trigger.keeper = keeperObject;
    const float x = c.computersLine ? 56 : -56;
    enter(trigger, {x, 0.16f, -20}, c.lastOwnerTag);
    game::GameManager& m = match();
    if (c.corner) {
        EXPECT_TRUE(m.*c.corner);
        EXPECT_FALSE(goalKickTaken());
    } else {
        EXPECT_FALSE(m.humanCorner || m.computerCorner);
        EXPECT_TRUE(goalKickTaken());
        EXPECT_TRUE(c.computersLine ? m.humanMissedGoal : m.computerMissedGoal);
    }
    // Either way the ball lies still on the nearer corner spot, free.
    EXPECT_EQ(ball.ownerPlayer, nullptr);
    expectNear(m.setPieceSpot, {c.computersLine ? 55.0f : -55.0f, 0, -37.3f});
    // The spot lies at ground height, but the ball keeps its own initial height above it. A
    // crossing at (56, 0.16, -20) gives the spot (55, 0, -37.3).
    expectNear(ball.transform().position(), {m.setPieceSpot.x, ball.initialPosition.y, -37.3f});
    expectNear(body.velocity(), Vec3::zero());
}

// Only the human player's tag changes the outcome here: a goal kick on the computer's line, a
// corner on the human's. An empty tag therefore gives a corner at one end and a goal kick at the
// other.
INSTANTIATE_TEST_SUITE_P(
    Owners, GoalLineTest,
    ::testing::Values(GoalLineCase{true, game::SceneTags::computerDefender, &game::GameManager::humanCorner},
                      GoalLineCase{true, game::SceneTags::hand, &game::GameManager::humanCorner},
                      GoalLineCase{true, "", &game::GameManager::humanCorner},
                      GoalLineCase{true, game::SceneTags::humanPlayer, nullptr},
                      GoalLineCase{false, game::SceneTags::humanPlayer, &game::GameManager::computerCorner},
                      GoalLineCase{false, game::SceneTags::computerStriker, nullptr},
                      GoalLineCase{false, "", nullptr}));

// At z = 0 both corners are equally near, so this fixes the tie.
TEST_F(OutOfPlayTriggersTest, ABallCrossingAtTheMiddleGoesToThePositiveCorner) {
    auto& trigger = lines.addComponent<game::ComputerGoalLineTrigger>();
    enter(trigger, {56, 0.16f, 0}, "");
    EXPECT_FLOAT_EQ(match().setPieceSpot.z, 37.3f);
}

// The ball is in the thrower's hands during a throw-in, out of play.
TEST_F(OutOfPlayTriggersTest, TheGoalLineIgnoresTheBallWhileAThrowInIsPending) {
    auto& trigger = lines.addComponent<game::ComputerGoalLineTrigger>();
    match().humanThrowIn = true;
    enter(trigger, {56, 2, 30}, "");
    EXPECT_FALSE(match().humanCorner);
    // The owner set on entry is still there, so the trigger left the ball alone as well as the
    // flags.
    EXPECT_NE(ball.ownerPlayer, nullptr);
}

// The flags are raised before the trigger exists and no ball enters; adding it and running one
// frame must be enough to clear both.
TEST_F(OutOfPlayTriggersTest, EveryHalfBeginsWithNoCornerPending) {
    match().humanCorner = match().computerCorner = true;
    lines.addComponent<game::ComputerGoalLineTrigger>();
    step();
    EXPECT_FALSE(match().humanCorner || match().computerCorner);
}

struct TouchLineCase {
    Vec3 at;
    const char* lastOwnerTag;
    Flag throwIn;
    // Takes the sign of the crossing's z: 38 gives 37.5, -38.5 gives -37.5.
    float spotZ;
};

class TouchLineTest : public OutOfPlayTriggersTest, public ::testing::WithParamInterface<TouchLineCase> {};

// The side that did not touch the ball last throws in, from where it crossed on the nearer
// line; the ball is let go and rolls on.
TEST_P(TouchLineTest, TheOtherSideThrowsInWhereTheBallCrossed) {
    const TouchLineCase& c = GetParam();
    auto& trigger = lines.addComponent<game::TouchLineTrigger>();
    enter(trigger, c.at, c.lastOwnerTag);
    game::GameManager& m = match();
    EXPECT_TRUE(m.*c.throwIn);
    // Exactly one side may have the throw-in.
    EXPECT_NE(m.humanThrowIn, m.computerThrowIn);
    expectNear(m.setPieceSpot, {c.at.x, 0, c.spotZ});
    EXPECT_EQ(ball.ownerPlayer, nullptr);
    expectNear(body.velocity(), {3, 0, 4});
}

INSTANTIATE_TEST_SUITE_P(
    Owners, TouchLineTest,
    ::testing::Values(TouchLineCase{{12, 0.16f, 38}, game::SceneTags::humanPlayer, &game::GameManager::computerThrowIn, 37.5f},
                      TouchLineCase{{-40, 1, -38.5f}, game::SceneTags::computerMidfielder, &game::GameManager::humanThrowIn, -37.5f},
                      TouchLineCase{{3, 0.16f, 39}, game::SceneTags::hand, &game::GameManager::humanThrowIn, 37.5f},
                      TouchLineCase{{0, 0.16f, -39}, "", &game::GameManager::humanThrowIn, -37.5f}));

// The second crossing would change both results if it counted: the human tag would give the
// computer the throw, from z = -37.5 instead of 37.5.
TEST_F(OutOfPlayTriggersTest, ATouchLineIgnoresTheBallWhileAThrowInIsPending) {
    auto& trigger = lines.addComponent<game::TouchLineTrigger>();
    match().humanThrowIn = true;
    match().setPieceSpot = {5, 0, 37.5f};
    enter(trigger, {20, 0.16f, -38}, game::SceneTags::humanPlayer);
    EXPECT_TRUE(match().humanThrowIn);
    EXPECT_FALSE(match().computerThrowIn);
    expectNear(match().setPieceSpot, {5, 0, 37.5f});
}

}  // namespace
