/*
 * Builds the stadium with its goals, ball and ball-stopping walls in one engine, then checks two
 * things on it. One test shoots the same ball at four walls in turn and expects it to lose all
 * speed and spin there. The other fills the seats and compares the crowd's size with the seat
 * count.
 */
#include "GoalsFixture.h"

#include "ball/BallPlacement.h"
#include "ball/MatchBall.h"
#include "ball/BallStopPlacement.h"
#include "ball/BallStop.h"
#include "ball/Crowd.h"
#include "content/scenes/CrowdPlacement.h"
#include "content/scenes/GoalPlacement.h"
#include "content/stadium/StadiumBuilder.h"
#include "match/MatchDialogs.h"
#include "platform/physics/BoxCollider.h"

using platform::Vec3;

// The whole stage as the match scene builds it, with the ball on a solid pitch.
class StadiumPlacementTest : public GoalsFixture {
protected:
    StadiumPlacementTest() {
        stadium.pitch->addComponent<platform::BoxCollider>().setSize({200, 0.02f, 200});
        game::placeGoals(engine, stadium.playerGoal, stadium.opponentGoal, ball.gameObject(), dialogs);
        game::placeBallStops(stadium.ballStopWalls);
        step();
    }

    // Members are built in this order before the constructor body runs, which needs both the
    // stadium's parts and the ball.
    content::Stadium stadium = content::StadiumBuilder::build(engine);
    game::MatchBall& ball = game::placeBall(engine);
    platform::Rigidbody& ballBody = *ball.gameObject().getComponent<platform::Rigidbody>();
    game::MatchDialogs dialogs;
};

TEST_F(StadiumPlacementTest, EveryWallStopsABallDeadBehindTheBoards) {
    ASSERT_EQ(stadium.ballStopWalls.size(), 4u);
    // Off the pitch beside the goals and over the touch lines, past the boards to the walls.
    struct Shot {
        Vec3 from, direction;
        // Distance from the origin measured along the shot's direction, so it is positive for the
        // negative ends too.
        float wallAt;
    };
    const Shot shots[] = {{{0, 0.16f, 35}, {0, 0, 1}, 43},
                          {{10, 0.16f, -35}, {0, 0, -1}, 43},
                          {{53, 0.16f, 15}, {1, 0, 0}, 61},
                          {{-53, 0.16f, -15}, {-1, 0, 0}, 61}};
    for (const Shot& shot : shots) {
        ball.transform().setPosition(shot.from);
        ballBody.setVelocity(shot.direction * 20);
        // Spin is given so that the zero check below has something to prove.
        ballBody.setAngularVelocity({3, 0, 3});
        // At 20 a second the 8 units to the wall take about 0.4 s, well inside the limit.
        ASSERT_TRUE(stepUntil([&] { return ballBody.velocity() == Vec3::zero(); }, 1)) << shot.wallAt;
        EXPECT_EQ(ballBody.angularVelocity(), Vec3::zero());
        // For the last shot, x near -61 times direction -1 gives 61.
        EXPECT_NEAR(Vec3::dot(ball.transform().position(), shot.direction), shot.wallAt, 0.5f);
    }
    for (platform::GameObject* wall : stadium.ballStopWalls)
        EXPECT_NE(wall->getComponent<game::BallStop>(), nullptr);
}

TEST_F(StadiumPlacementTest, EverySeatHasASpectator) {
    platform::GameObject& crowd = game::placeCrowd(engine, stadium.seats);
    // With no seats the counts below would agree at zero and prove nothing.
    ASSERT_FALSE(stadium.seats.empty());
    EXPECT_EQ(crowd.transform().childCount(), static_cast<int>(stadium.seats.size()));
    const game::Crowd* reactions = crowd.getComponent<game::Crowd>();
    ASSERT_NE(reactions, nullptr);
    EXPECT_EQ(reactions->spectators().size(), stadium.seats.size());
}
