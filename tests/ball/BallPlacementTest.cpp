/*
 * Checks what placeBall builds, on an object of its own or on one supplied by the caller, and
 * whether the ball's weight suits the impulses of the game's kicks.
 */
#include "BallFixture.h"

#include "match/SceneTags.h"
#include "platform/physics/SphereCollider.h"

namespace {

using platform::Vec3;

constexpr float restHeight = 0.15773f;

class BallPlacement : public BallFixture {};

TEST_F(BallPlacement, BallRestsOnTheCentreSpotForEveryoneToFind) {
    EXPECT_EQ(engine.findWithTag(game::SceneTags::matchBall), &ball.gameObject());
    EXPECT_EQ(engine.find(game::ObjectNames::ball), &ball.gameObject());
    EXPECT_EQ(ball.initialPosition, (Vec3{0, restHeight, 0}));
    EXPECT_EQ(ball.ownerPlayer, nullptr);
    step(framesPerSecond);
    // After a second under gravity the height is unchanged, so the starting height already matches
    // the collider's radius.
    EXPECT_NEAR(ballPosition().y, restHeight, 1e-3f) << "its collider holds it on the grass";
}

TEST_F(BallPlacement, BallIsBuiltOnTheObjectTheMakerGives) {
    platform::GameObject* made = nullptr;
    // The maker only supplies the object; its name and tag are set afterwards. The fixture's own
    // ball carries the same name and tag, so the checks go through the pointer kept here and not
    // through a search.
    game::MatchBall& kitBall = game::placeBall(engine, [&](platform::Engine& e) -> platform::GameObject& {
        made = &e.createObject("BallModel");
        return *made;
    });
    step();
    ASSERT_EQ(&kitBall.gameObject(), made);
    EXPECT_EQ(made->name(), game::ObjectNames::ball);
    EXPECT_EQ(made->tag(), game::SceneTags::matchBall);
    EXPECT_NE(made->getComponent<platform::Rigidbody>(), nullptr);
    ASSERT_NE(made->getComponent<platform::SphereCollider>(), nullptr);
    EXPECT_NEAR(made->getComponent<platform::SphereCollider>()->radius(), restHeight, 1e-6f);
}

// The ball's weight against the game's kicks: a firm pass from 1200 leaves at the cap of 20 and
// rolls on some 30 to 45; a pass to a team-mate 10 away (950) stays under it.
TEST_F(BallPlacement, KicksGiveFootballSpeeds) {
    step(framesPerSecond);
    body.addImpulse({1200, 0, 0});
    // The cap acts during a frame: by the ratio of the second kick, 950 to 19, this one would
    // leave at 24.
    step();
    EXPECT_NEAR(body.velocity().magnitude(), game::MatchBall::maximumSpeed, 1e-3f);
    step(10 * framesPerSecond);
    EXPECT_GT(ballPosition().x, 30);
    EXPECT_LT(ballPosition().x, 45);
    EXPECT_LT(body.velocity().magnitude(), 0.5f) << "the grass brings it to rest";

    ball.placeOnCentreSpot();
    step(framesPerSecond);
    body.addImpulse({950, 0, 0});
    // Read before any frame has passed, so neither drag nor the cap has touched it: 950 / 50 = 19.
    EXPECT_NEAR(body.velocity().magnitude(), 19, 1e-3f);
}

}  // namespace
