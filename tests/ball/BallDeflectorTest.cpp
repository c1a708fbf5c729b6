#include "BallFixture.h"

#include "ball/BallDeflector.h"
#include "match/SceneTags.h"
#include "platform/physics/SphereCollider.h"

using platform::Vec3;

// A player with a body standing 4 ahead of the ball on the x axis, and the ball kicked at him
// along the ground at 15.
class BallDeflectorTest : public BallFixture {
protected:
    BallDeflectorTest() {
        player.transform().setPosition({4, 0, 0});
        platform::GameObject* players[] = {&player};
        ball.gameObject().addComponent<game::BallDeflector>().setPlayers(players);
        step();
    }

    platform::GameObject& makePlayer(const char* tag) {
        platform::GameObject& p = engine.createObject("Defender");
        p.setTag(tag);
        return p;
    }

    void kickAtThePlayer(float sideways = 0) {
        ball.lastOwnerTag = game::SceneTags::humanPlayer;
        ball.transform().setPosition({0, 0.16f, sideways});
        body.setVelocity({15, 0, 0});
        ball.setFree();
    }

    // Frames until the ball is back on the near side of the player, or has gone past him.
    void stepUntilPast() {
        for (int i = 0; i < framesPerSecond && ballPosition().x < 4.6f && body.velocity().x > 0; ++i) step();
    }

    platform::GameObject& player = makePlayer(game::SceneTags::computerDefender);
};

TEST_F(BallDeflectorTest, ABallStruckAMomentAgoGlancesOffHisBodyAndCountsAsHisTouch) {
    kickAtThePlayer();
    stepUntilPast();
    EXPECT_LT(ballPosition().x, 4.0f) << "it did not pass through him";
    EXPECT_LT(body.velocity().x, -2.0f) << "it comes back off his legs";
    EXPECT_GT(body.velocity().x, -15.0f * game::BallDeflector::bounceBack - 0.5f) << "weakened";
    EXPECT_EQ(ball.lastOwnerTag, game::SceneTags::computerDefender);
    EXPECT_EQ(ball.ownerPlayer, nullptr) << "a glance is no pickup";
}

TEST_F(BallDeflectorTest, AGlancingBlowKeepsMostOfItsWayAcrossHim) {
    kickAtThePlayer(0.35f);
    stepUntilPast();
    EXPECT_GT(body.velocity().z, 0.5f) << "pushed out to the side it met him on";
    EXPECT_EQ(ball.lastOwnerTag, game::SceneTags::computerDefender);
}

// Once the ball may be taken, the players' own pickups decide; while play is stopped or a
// set piece is being set up, nobody's body counts.
TEST_F(BallDeflectorTest, NoGlanceOnceTheBallMayBeTakenNorWhilePlayStopsOrASetPieceIsPending) {
    struct Case {
        const char* what;
        bool cooldownOver;
        bool playIsLive;
        bool cornerPending;
    };
    const Case cases[] = {
        {"the cooldown is over", true, true, false},
        {"play is stopped", false, false, false},
        {"a corner is pending", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        match().playIsLive = c.playIsLive;
        match().humanCorner = c.cornerPending;
        kickAtThePlayer();
        if (c.cooldownOver) ball.lastTime = now() - 2 * game::MatchBall::pickupCooldown;
        stepUntilPast();
        EXPECT_GT(ballPosition().x, 4.0f) << "it ran through";
        EXPECT_EQ(ball.lastOwnerTag, game::SceneTags::humanPlayer);
        match().playIsLive = true;
        match().humanCorner = false;
    }
}

TEST_F(BallDeflectorTest, ABallLetGoInsideABodyLeavesItFreelyAndGoesOverAHead) {
    // Let go at his feet, the ball is inside his body as it leaves, even across it.
    ball.lastOwnerTag = game::SceneTags::computerDefender;
    ball.transform().setPosition({3.7f, 0.16f, 0});
    step();
    body.setVelocity({15, 0, 0});
    ball.setFree();
    step(framesPerSecond / 4);
    EXPECT_GT(body.velocity().x, 10.0f);

    // Lofted over him.
    ball.lastOwnerTag = game::SceneTags::humanPlayer;
    ball.transform().setPosition({0, 2.2f, 0});
    physics.setGravity(Vec3::zero());
    body.setVelocity({15, 0, 0});
    ball.setFree();
    stepUntilPast();
    EXPECT_GT(ballPosition().x, 4.0f);
    EXPECT_EQ(ball.lastOwnerTag, game::SceneTags::humanPlayer);
}


TEST_F(BallDeflectorTest, AShotOffAKeepersLimbIsTheKeepersTouch) {
    player.setActive(false);
    platform::GameObject& shin = engine.createObject("Shin");
    shin.setTag(game::SceneTags::keeperBody);
    shin.transform().setPosition({2, 0.16f, 0});
    shin.addComponent<platform::SphereCollider>().setRadius(0.14f);
    kickAtThePlayer();
    for (int i = 0; i < framesPerSecond / 2 && body.velocity().x > 0; ++i) step();
    EXPECT_EQ(ball.lastOwnerTag, game::SceneTags::hand);

    // Carried into the keeper, the ball stays its holder's.
    platform::Transform& dribbler = placeNode(game::SceneTags::humanPlayer, {1, 0, 0}, 90);
    ball.lastTime = now() - 2 * game::MatchBall::stealCooldown;
    ball.setOwnerIfPossible(&dribbler);
    ASSERT_EQ(ball.ownerPlayer, &dribbler);
    for (int i = 0; i < framesPerSecond / 2; ++i) {
        dribbler.setPosition(dribbler.position() + Vec3{0.05f, 0, 0});
        step();
    }
    EXPECT_GT(ballPosition().x, 1.9f) << "it was carried into the keeper";
    EXPECT_EQ(ball.lastOwnerTag, game::SceneTags::humanPlayer);
}
