/*
 * Checks who may take the ball and when, through setOwner for tackles and catches and
 * setOwnerIfPossible for pickups. Both work on the same state: the holder, the last holder's tag,
 * the time the cooldowns run from and the isKicked flag. Frames of 1/64 second add up exactly, so
 * the tests can stand on the last instant of a cooldown, see the refusal, and step once more to
 * see the ball taken.
 */
#include "BallFixture.h"

#include "match/SceneTags.h"
#include "support/LogCapture.h"

#include <functional>

namespace {

using platform::Transform;
using platform::Vec3;

class BallOwnership : public BallFixture {
protected:
    Transform& player = placeNode(game::SceneTags::humanPlayer, {1, 0, 0});
    Transform& striker = placeNode(game::SceneTags::computerStriker, {-1, 0, 0});
    Transform& hand = placeNode("Hand", {50, 1.2f, 0});
};

TEST_F(BallOwnership, PickupWaitsMoreThanOneSecondAfterARelease) {
    ball.setFree();
    const float released = now();
    // Speed and spin are set so that the zeros at the end show the pickup cleared them.
    body.setVelocity({4, 0, 3});
    body.setAngularVelocity({0, 2, 0});

    step(framesPerSecond);
    // 64 frames of 1/64 make exactly one second. The wait must be longer than the cooldown, so the
    // pickup is still refused here and granted one frame later, at 65/64.
    ASSERT_EQ(now() - released, game::MatchBall::pickupCooldown);
    ball.setOwnerIfPossible(&player);
    EXPECT_EQ(ball.ownerPlayer, nullptr);

    step();
    ball.setOwnerIfPossible(&player);
    EXPECT_EQ(ball.ownerPlayer, &player);
    EXPECT_EQ(ball.lastOwnerTag, game::SceneTags::humanPlayer);
    EXPECT_EQ(ball.lastTime, released) << "a pickup leaves the cooldowns running from the release";
    EXPECT_EQ(body.velocity(), Vec3::zero());
    EXPECT_EQ(body.angularVelocity(), Vec3::zero());
}

// The cooldowns are over, so it is the holder who stands in the way. A pickup, unlike a tackle,
// never takes the ball from him.
TEST_F(BallOwnership, PickupOfAnOwnedBallIsRefusedButEndsTheShot) {
    letCooldownsPass();
    ball.setOwnerIfPossible(&player);
    ball.isKicked = true;

    ball.setOwnerIfPossible(&striker);

    EXPECT_EQ(ball.ownerPlayer, &player);
    EXPECT_EQ(ball.lastOwnerTag, game::SceneTags::humanPlayer);
    EXPECT_FALSE(ball.isKicked);
}

TEST_F(BallOwnership, TackleWaitsMoreThanTwoSecondsAfterTheReleaseNotThePickup) {
    ball.setFree();
    const float released = now();
    // 96 frames are 1.5 seconds: past the one second for a pickup, short of the two for a tackle.
    step(framesPerSecond * 3 / 2);
    ball.setOwnerIfPossible(&player);
    ASSERT_EQ(ball.ownerPlayer, &player);

    // Two seconds after the release but only half a second after the pickup. Had the pickup
    // restarted the clock, the tackle one frame later would be refused as well.
    step(framesPerSecond / 2);
    ASSERT_EQ(now() - released, game::MatchBall::stealCooldown);
    ball.isKicked = true;
    ball.setOwner(&striker);
    EXPECT_EQ(ball.ownerPlayer, &player);
    EXPECT_FALSE(ball.isKicked) << "a refused tackle still ends the shot";

    step();
    ball.setOwner(&striker);
    EXPECT_EQ(ball.ownerPlayer, &striker);
    EXPECT_EQ(ball.lastOwnerTag, game::SceneTags::computerStriker);
    EXPECT_EQ(ball.lastTime, now());
}

// A tackle stamps lastTime where a pickup does not, so the player robbed must wait the full two
// seconds before he can win the ball back.
TEST_F(BallOwnership, StolenBallStaysForTwoSeconds) {
    letCooldownsPass();
    ball.setOwner(&striker);
    const float stolen = now();

    step(2 * framesPerSecond);
    ASSERT_EQ(now() - stolen, game::MatchBall::stealCooldown);
    ball.setOwner(&player);
    EXPECT_EQ(ball.ownerPlayer, &striker);

    step();
    ball.setOwner(&player);
    EXPECT_EQ(ball.ownerPlayer, &player);
}

// The cooldowns have run out, so the refusal comes from the taker being a hand. Unlike a refused
// player, a refused hand does not clear isKicked.
TEST_F(BallOwnership, HandNeverTakesACarriedBallAndLeavesTheShotAlone) {
    letCooldownsPass();
    ball.setOwnerIfPossible(&player);
    const float lastTime = ball.lastTime;
    const std::function<void()> attempts[] = {[&] { ball.setOwner(&hand); }, [&] { ball.setOwnerIfPossible(&hand); }};
    for (const auto& attempt : attempts) {
        // Set again before each attempt, so that each call is shown by itself to leave it alone.
        ball.isKicked = true;
        attempt();
        EXPECT_EQ(ball.ownerPlayer, &player);
        EXPECT_EQ(ball.lastOwnerTag, game::SceneTags::humanPlayer);
        EXPECT_EQ(ball.lastTime, lastTime);
        EXPECT_TRUE(ball.isKicked);
    }
}

TEST_F(BallOwnership, HandCatchesAFreeBall) {
    letCooldownsPass();
    ball.isKicked = true;
    body.setVelocity({-20, 1, 0});

    // A catch goes through setOwner, so it stamps lastTime as a tackle does.
    ball.setOwner(&hand);

    EXPECT_EQ(ball.ownerPlayer, &hand);
    EXPECT_EQ(ball.lastOwnerTag, "Hand");
    EXPECT_EQ(ball.lastTime, now());
    EXPECT_FALSE(ball.isKicked);
    EXPECT_EQ(body.velocity(), Vec3::zero());
}

TEST_F(BallOwnership, SetFreeLetsGoAndRestartsTheCooldowns) {
    letCooldownsPass();
    ball.setOwner(&player);
    // Makes the time stamped by the takeover three seconds old, so a lastTime equal to now can
    // only come from setFree.
    step(3 * framesPerSecond);

    ball.setFree();

    EXPECT_EQ(ball.ownerPlayer, nullptr);
    EXPECT_EQ(ball.lastTime, now());
    EXPECT_EQ(ball.lastOwnerTag, game::SceneTags::humanPlayer) << "the referees still know who touched it last";
    ball.setOwnerIfPossible(&striker);
    EXPECT_EQ(ball.ownerPlayer, nullptr);
}

TEST_F(BallOwnership, RestartPutsTheBallBackOnTheKickOffSpot) {
    const Vec3 kickOffSpot = ball.initialPosition;
    letCooldownsPass();
    ball.setOwner(&player);
    player.setPosition({20, 0, 10});
    // Lets the ball follow the player away from the centre, so that its return is a real move.
    step();
    ball.isKicked = true;
    body.setVelocity({3, 0, 0});

    ball.placeOnCentreSpot();

    EXPECT_EQ(ballPosition(), kickOffSpot);
    EXPECT_EQ(ball.ownerPlayer, nullptr);
    EXPECT_EQ(ball.lastOwnerTag, "");
    EXPECT_FALSE(ball.isKicked);
    EXPECT_EQ(ball.lastTime, now());
    EXPECT_EQ(body.velocity(), Vec3::zero());
    // The restart stamps the time just as a release does, so the pickup cooldown holds even for a
    // player long ready to take the ball.
    ball.setOwnerIfPossible(&player);
    EXPECT_EQ(ball.ownerPlayer, nullptr) << "nobody picks up the restarted ball at once";
}

TEST_F(BallOwnership, OfferingTheBallToNobodyIsLoggedAndChangesNothing) {
    letCooldownsPass();
    ball.setOwnerIfPossible(&player);
    ball.isKicked = true;
    LogCapture log;

    ball.setOwner(nullptr);
    ball.setOwnerIfPossible(nullptr);

    // One error for each of the two calls. Neither reaches the step that ends the shot, which a
    // refused player would trigger.
    EXPECT_EQ(log.at(platform::LogLevel::Error).size(), 2u);
    EXPECT_EQ(ball.ownerPlayer, &player);
    EXPECT_TRUE(ball.isKicked);
}

}  // namespace
