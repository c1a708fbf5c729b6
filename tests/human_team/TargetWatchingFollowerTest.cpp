/*
 * Checks a component that moves its object to a leader's x and z while turning a child model
 * toward a watched object. The fixture wires up the model and the leader but leaves the watched
 * target null, so a test that wants its own target must set it before the first step. The
 * remaining tests cover the lookup by default name, the case where nothing is found and a target
 * with no direction to it.
 */
#include "human_team/TargetWatchingFollower.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

using game::TargetWatchingFollower;
using platform::Vec3;

namespace {

class TargetWatchingFollowerTest : public ::testing::Test {
protected:
    platform::Engine engine;
    platform::GameObject& follower = engine.createObject("Coach");
    platform::GameObject& model = engine.createObject("Model", &follower.transform());
    platform::GameObject& leader = engine.createObject("Runner");
    TargetWatchingFollower& watching = follower.addComponent<TargetWatchingFollower>();

    void SetUp() override {
        follower.transform().setPosition({0, 0.5f, 0});
        // The leader stands at a different height from the follower, so a follower that copied y
        // as well would be caught.
        leader.transform().setPosition({3, 2, 4});
        watching.model = &model.transform();
        watching.followed = &leader.transform();
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step(1 / 60.f);
    }
    // Angle between the model's forward and the line to the target, height included. Rounding can
    // lift the dot product of two unit vectors just above 1, where acos gives NaN, hence the cap.
    float degreesOffTarget(Vec3 target) const {
        const Vec3 toTarget = (target - model.transform().position()).normalized();
        return std::acos(std::min(1.0f, Vec3::dot(model.transform().forward(), toTarget))) * 180.0f / 3.14159265f;
    }
};

}  // namespace

// At 60 frames a second the model turns half of the way left in each frame.
TEST_F(TargetWatchingFollowerTest, FollowsOnTheGroundAndTurnsItsModelTowardTheTarget) {
    platform::GameObject& ball = engine.createObject("Ball");
    ball.transform().setPosition({3, 0.5f, -6});  // straight behind the model once it has followed
    watching.watched = &ball.transform();
    step();
    EXPECT_EQ(follower.transform().position(), (Vec3{3, 0.5f, 4})) << "the runner's x and z, its own height";
    EXPECT_NEAR(degreesOffTarget(ball.transform().position()), 90.0f, 0.5f) << "half of a half turn";
    step();
    EXPECT_NEAR(degreesOffTarget(ball.transform().position()), 45.0f, 0.5f);
    // Twenty more halvings shrink 45 degrees to far less than the tolerance.
    step(20);
    EXPECT_LT(degreesOffTarget(ball.transform().position()), 0.1f);
    leader.transform().setPosition({-5, 9, 0});
    step();
    EXPECT_EQ(follower.transform().position(), (Vec3{-5, 0.5f, 0}));
}

TEST_F(TargetWatchingFollowerTest, WithNoTargetSetItWatchesTheObjectOfTheDefaultName) {
    platform::GameObject& named = engine.createObject(TargetWatchingFollower::defaultWatchedName);
    // Ten units to the side and half a unit below the model, so it must tilt as well as turn: a
    // level gaze would stay almost 3 degrees off.
    named.transform().setPosition({13, 0, 4});
    step(30);
    EXPECT_EQ(watching.watched, &named.transform());
    EXPECT_LT(degreesOffTarget(named.transform().position()), 0.1f);
}

TEST_F(TargetWatchingFollowerTest, WithItsTargetSetItDoesNotLookForTheDefaultName) {
    platform::GameObject& own = engine.createObject("Ball");
    own.transform().setPosition({3, 0, 14});
    // A decoy in another direction: if the lookup by name still ran, both the pointer and the
    // heading would show it.
    engine.createObject(TargetWatchingFollower::defaultWatchedName).transform().setPosition({-20, 0, 4});
    watching.watched = &own.transform();
    step(30);
    EXPECT_EQ(watching.watched, &own.transform());
    EXPECT_LT(degreesOffTarget(own.transform().position()), 0.1f);
}

TEST_F(TargetWatchingFollowerTest, WithNeitherATargetNorTheNamedObjectItOnlyFollows) {
    step(30);
    EXPECT_EQ(watching.watched, nullptr);
    EXPECT_EQ(follower.transform().position(), (Vec3{3, 0.5f, 4}));
    EXPECT_EQ(model.transform().rotation(), platform::Quat::identity());
}

// At zero distance there is no direction to turn to, so the model must keep the 30 degrees it
// takes from its parent.
TEST_F(TargetWatchingFollowerTest, ATargetOnTheModelLeavesItsHeading) {
    follower.transform().setEulerAngles({0, 30, 0});
    watching.watched = &model.transform();
    step(5);
    EXPECT_NEAR(model.transform().eulerAngles().y, 30.0f, 1e-3f);
}
