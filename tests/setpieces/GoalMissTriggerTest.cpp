#include "KeeperFixture.h"
#include "match/SceneTags.h"
#include "platform/physics/SphereCollider.h"
#include "setpieces/ComputerGoalKick.h"
#include "setpieces/ComputerGoalkeeper.h"
#include "setpieces/GoalMissTrigger.h"

using platform::Vec3;

namespace {

// A goal-miss volume beside the computer's goal and its keeper on the line.
class GoalMissTriggerTest : public KeeperFixture<game::ComputerGoalkeeper, game::ComputerGoalKick> {
protected:
    GoalMissTriggerTest() {
        placeKeeper({52, 0, 0}, -90);
        auto& box = volume.addComponent<platform::BoxCollider>();
        box.setSize({5, 10, 20});
        box.setTrigger(true);
        volume.transform().setPosition({58, 0, 15});
        volume.addComponent<game::GoalMissTrigger>().keeper = keeperObject;
        body.setKinematic(false);
    }

    platform::GameObject& volume = engine.createObject("GoalMissTrigger");
};

}  // namespace

// The ball going in stops dead where it is and the keeper takes a goal kick: on the next frame
// with the period running the ball is on the spot.
TEST_F(GoalMissTriggerTest, StopsTheBallAndGivesTheKeeperAGoalKick) {
    match().periodIsRunning = false;
    putBall({54.5f, 0.16f, 15});
    body.setVelocity({12, 0, 0});
    int frames = 0;
    while (keeper->enabled() && frames++ < framesPerSecond) step();
    ASSERT_FALSE(keeper->enabled());
    EXPECT_TRUE(kick->enabled());
    EXPECT_LT(body.velocity().magnitude(), 0.5f);
    EXPECT_GT(ball.transform().position().x, 55.0f);
    match().periodIsRunning = true;
    step();
    expectNear(ball.transform().position(), {48, 0.15773f, 0}, 1e-3f);
}

TEST_F(GoalMissTriggerTest, IgnoresEverythingButTheBall) {
    platform::GameObject& runner = engine.createObject("Runner");
    runner.setTag(game::SceneTags::humanPlayer);
    runner.transform().setPosition({58, 1, 15});
    runner.addComponent<platform::Rigidbody>().setKinematic(true);
    runner.addComponent<platform::SphereCollider>().setRadius(0.3f);
    step(3);
    EXPECT_TRUE(keeper->enabled());
    EXPECT_FALSE(kick->enabled());
}
