/*
 * Checks what the ball does while someone holds it: where it sits, when a stop in play takes it
 * from its holder, and under whom it rolls. Two further groups check the speed cap and the lift
 * from under the pitch. The carry tests place a tagged node, hand it the ball through give, step
 * the engine and compare. The handover has to come after the cooldowns, so give waits them out
 * first.
 */
#include "BallFixture.h"

#include "match/SceneTags.h"
#include "platform/core/Quat.h"

#include <ostream>
#include <string>

namespace {

using platform::Quat;
using platform::Transform;
using platform::Vec3;

// The pitch's top face lies at y = 0, so this is the height of the ball's centre when it rests on
// the grass.
constexpr float restHeight = 0.15773f;
constexpr float near = 1e-4f;

void expectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class BallCarry : public BallFixture {
protected:
    // The holder gets the ball as a tackle would, with the cooldowns long over.
    void give(Transform& holder) {
        // Three seconds outlast the two-second wait for a tackle; without them setOwner could
        // refuse the holder.
        letCooldownsPass();
        ball.setOwner(&holder);
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_EQ(ball.ownerPlayer, &holder);
    }
};

TEST_F(BallCarry, DribbledBallSitsHalfAUnitAheadAtItsOwnHeight) {
    // Facing +x, a little above the grass as the players stand.
    Transform& player = placeNode(game::SceneTags::humanPlayer, {10, 1, -3}, 90);
    give(player);
    step();
    // The holder stands at y = 1, yet the ball keeps its rest height: only x and z follow him,
    // here 10 + 0.5.
    expectNear(ballPosition(), {10.5f, restHeight, -3}, 1e-3f);

    player.setPosition({12, 1, 4});
    player.setEulerAngles({0, 180, 0});
    step(5);
    // Yaw 180 faces -z, so half a unit ahead of z = 4 is 3.5.
    expectNear(ballPosition(), {12, restHeight, 3.5f}, 1e-3f);
    EXPECT_EQ(ball.ownerPlayer, &player);
}

TEST_F(BallCarry, WhenPlayStopsEveryoneButAHandLosesTheBall) {
    Transform& player = placeNode(game::SceneTags::computerDefender, {5, 0, 5});
    give(player);
    step();
    match().playIsLive = false;
    step();
    EXPECT_EQ(ball.ownerPlayer, nullptr);
    // The loss counts as a release: it restarts the cooldowns at this frame, while the tag of the
    // last holder stays.
    EXPECT_EQ(ball.lastTime, now());
    EXPECT_EQ(ball.lastOwnerTag, game::SceneTags::computerDefender);
}

TEST_F(BallCarry, HandKeepsTheBallExactlyInItWhilePlayIsStopped) {
    Transform& hand = placeNode("Hand", {-52, 1.2f, 0.7f});
    give(hand);
    match().playIsLive = false;
    for (int i = 0; i < 2 * framesPerSecond; ++i) {
        step();
        ASSERT_EQ(ball.ownerPlayer, &hand);
        ASSERT_EQ(ballPosition(), hand.position()) << "frame " << i;
        // The hand moves after the check, so the next frame has to bring the ball along by exactly
        // this much; a ball placed once would fail on the second pass.
        hand.setPosition(hand.position() + Vec3{0.01f, 0, 0});
    }
}

TEST_F(BallCarry, ThrowerHoldsTheBallInHisHandInLivePlay) {
    // The node is not tagged as a hand, so its tag cannot be what puts the ball exactly in it
    // instead of half a unit ahead.
    Transform& throwerHand = placeNode("Untagged", {20, 2.1f, 37.5f});
    letCooldownsPass();
    match().computerThrowIn = true;
    // Assigned straight to the field, not through setOwner, so none of the rules for taking the
    // ball have a say.
    ball.ownerPlayer = &throwerHand;
    step(3);
    EXPECT_EQ(ballPosition(), throwerHand.position());
    EXPECT_EQ(ball.ownerPlayer, &throwerHand);
}

// One holder and whether the ball should turn under him. The moving flag counts only when
// hasCarrier is set, as it is passed on to the TestCarrier.
struct RollCase {
    std::string tag;
    bool hasCarrier;
    bool moving;
    bool rolls;
};

// GoogleTest prints the parameter of a failing case through this.
std::ostream& operator<<(std::ostream& out, const RollCase& c) {
    return out << "holder tagged \"" << c.tag << "\"" << (c.hasCarrier ? (c.moving ? ", moving" : ", standing") : ", no carrier");
}

class BallRoll : public BallCarry, public ::testing::WithParamInterface<RollCase> {};

TEST_P(BallRoll, RollsOnlyUnderAMovingPlayerOfTheHumansKind) {
    const RollCase& c = GetParam();
    Transform& holder = placeNode(c.tag, {0, 0, 0}, 90);
    if (c.hasCarrier) holder.gameObject().addComponent<TestCarrier>().moving = c.moving;
    give(holder);
    // One frame under the holder comes first, so the turn is measured with the carry already under
    // way.
    step();
    const Quat before = ball.transform().rotation();

    // Eight frames are 1/8 second. The turn must stay between 30 and 150 degrees for the check on
    // the ball's top below, which needs a sine above 0.5.
    constexpr int frames = 8;
    step(frames);

    const float turned = Quat::angle(before, ball.transform().rotation());
    if (!c.rolls) {
        EXPECT_NEAR(turned, 0, 0.1f);
        return;
    }
    EXPECT_NEAR(turned, game::MatchBall::rollDegreesPerSecond * frame * frames, 0.1f);
    // About the holder's right: the top of the ball goes the way the holder faces.
    const Vec3 top = ball.transform().rotation() * (before.inverse() * Vec3::up());
    // Here top is the point of the ball that was uppermost before the roll, carried to where the
    // ball's rotation has taken it since.
    EXPECT_GT(Vec3::dot(top, holder.forward()), 0.5f);
    EXPECT_NEAR(Vec3::dot(top, holder.right()), 0, near);
}

// A moving carrier is needed but not enough: the striker and the hand both move, and the ball
// stays unturned because of their tags.
INSTANTIATE_TEST_SUITE_P(Holders, BallRoll,
                         ::testing::Values(RollCase{game::SceneTags::humanPlayer, true, true, true},
                                           RollCase{game::SceneTags::humanPlayer, true, false, false},
                                           RollCase{game::SceneTags::humanPlayer, false, false, false},
                                           RollCase{game::ObjectNames::computerPlayer, true, true, true},
                                           RollCase{game::SceneTags::computerStriker, true, true, false},
                                           RollCase{"Hand", true, true, false}));

struct SpeedCase {
    float speed;
    float after;
    // Under the cap only the drag of this frame's physics step, if one came due, slows it.
    float tolerance;
};

std::ostream& operator<<(std::ostream& out, const SpeedCase& c) { return out << "speed " << c.speed; }

class BallSpeedCap : public BallFixture, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(BallSpeedCap, NothingFliesFasterThanTwenty) {
    // Up in still air with no gravity, so only the cap and the drag act on the ball.
    physics.setGravity(Vec3::zero());
    ball.transform().setPosition({0, 30, 0});
    // The length is 13 and the three parts differ, so the cap has to scale the whole vector. At 35
    // the z part is about 32.3, and cutting each axis to 20 by itself would bend the direction.
    const Vec3 direction = Vec3{3, 4, 12}.normalized();
    body.setVelocity(direction * GetParam().speed);
    step();
    EXPECT_NEAR(body.velocity().magnitude(), GetParam().after, GetParam().tolerance);
    expectNear(body.velocity().normalized(), direction, near);
}

INSTANTIATE_TEST_SUITE_P(Speeds, BallSpeedCap,
                         ::testing::Values(SpeedCase{35, 20, 1e-4f}, SpeedCase{20.5f, 20, 1e-4f},
                                           SpeedCase{19, 19, 0.2f}));

TEST_F(BallCarry, SunkenBallComesBackAbovePitch) {
    // Without the pitch's collider nothing pushes the ball up, so a rise can only come from the
    // ball's own check.
    pitch.setActive(false);
    ball.transform().setPosition({4, -0.2f, 7});
    step();
    EXPECT_EQ(ballPosition().y, game::MatchBall::floorHeight);
    EXPECT_NEAR(ballPosition().x, 4, near);
    EXPECT_NEAR(ballPosition().z, 7, near);

    ball.transform().setPosition({4, -0.1f, 7});
    // Clears the speed left from the first half, so the ball starts this one at rest.
    body.setVelocity(Vec3::zero());
    step();
    EXPECT_LT(ballPosition().y, -0.1f + near) << "a ball only a little under the grass is left to the physics";
}

}  // namespace
