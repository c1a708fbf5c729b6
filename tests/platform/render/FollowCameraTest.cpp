/*
 * Runs a FollowCamera inside a real Engine and checks where it stands relative to its target. Each
 * test starts with a fresh engine holding a player and a camera object, gives the camera its
 * target and settings, steps the engine and compares the two transforms. The tests leave the
 * placing to the engine's step, so the order of its phases is under test too. Damped movement is
 * judged after a single frame, while it still lags, or after five simulated seconds, when it must
 * have settled.
 */
#include "RenderTestSupport.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/render/FollowCamera.h"
#include "support/LogCapture.h"

#include <limits>

using namespace platform;

namespace {

constexpr float frame = 1.0f / 60.0f;

// Moves its object in the late-update phase, the last moment game code has.
class LateMover : public Behaviour {
public:
    Vec3 step{1, 0, 0};
    void lateUpdate() override { transform().setPosition(transform().position() + step); }
};

}  // namespace

class FollowCameraTest : public ::testing::Test {
protected:
    // Steps until the summed frame times reach the given seconds: run(5) is about 300 steps, the
    // rounding of the sum deciding the last one.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += frame) engine.step(frame);
    }
    Vec3 offsetFromTarget() const { return eye.transform().position() - player.transform().position(); }

    // Members are built in the order they stand here: the engine before its objects, and eye
    // before the component added to it.
    Engine engine;
    GameObject& player = engine.createObject("Player");
    GameObject& eye = engine.createObject("Set Piece Camera");
    FollowCamera& follow = eye.addComponent<FollowCamera>();
};

TEST_F(FollowCameraTest, SettlesBehindAndAboveItsTargetLookingAtIt) {
    const float yaws[] = {0, 90, 200, 315};
    for (float yaw : yaws) {
        player.transform().setPosition({10, 0.5f, 5});
        player.transform().setEulerAngles({0, yaw, 0});
        follow.setTarget(&player.transform());
        follow.setDistance(15);
        follow.setHeight(4);
        run(5);
        SCOPED_TRACE(testing::Message() << "target yaw " << yaw);
        Vec3 offset = offsetFromTarget();
        EXPECT_NEAR(offset.y, 4, 1e-2f);
        Vec3 ground{offset.x, 0, offset.z};
        // The facing has unit length, so the dot product is the distance along it: -15 is 15
        // behind. The cross product then rules out any sideways part.
        EXPECT_NEAR(Vec3::dot(ground, player.transform().forward()), -15, 1e-2f) << "behind, along its facing";
        EXPECT_NEAR(Vec3::cross(ground, player.transform().forward()).magnitude(), 0, 1e-2f);
        expectNear(eye.transform().forward(), (offset * -1).normalized(), 1e-3f);
    }
}

TEST_F(FollowCameraTest, DampingEasesTheCameraInWhileZeroSnaps) {
    player.transform().setEulerAngles({0, 90, 0});
    follow.setTarget(&player.transform());
    follow.setDamping(0);
    engine.step(frame);
    // At yaw 90 the target faces +x, so the default distance of 10 and height of 5 put the camera
    // at {-10, 5, 0} from it.
    expectNear(offsetFromTarget(), {-10, 5, 0});

    follow.setDamping(3);
    player.transform().setEulerAngles({0, 180, 0});
    player.transform().setPosition({0, 2, 0});
    engine.step(frame);
    Vec3 offset = offsetFromTarget();
    // The turn from yaw 90 to 180 takes the offset from {-10, 5, 0} to {0, 5, 10}, and one frame
    // covers only a little of it. The target also rose by 2, so a camera that had not climbed at
    // all would be 3 above it.
    EXPECT_GT(offset.x, -10) << "it has begun to swing round";
    EXPECT_LT(offset.x, -9);
    EXPECT_LT(offset.y, 5) << "and has not yet climbed with the target";
    EXPECT_NEAR(Vec3(offset.x, 0, offset.z).magnitude(), 10, 1e-3f) << "while keeping its distance";
    run(5);
    expectNear(offsetFromTarget(), {0, 5, 10}, 1e-2f);
}

TEST_F(FollowCameraTest, KeepsUpWithATargetMovedInLateUpdate) {
    player.addComponent<LateMover>();
    follow.setTarget(&player.transform());
    follow.setDamping(0);
    // Each step moves the player by 1 in x, so a camera placed before that move would be off by
    // one step, at {-1, 5, -10}.
    engine.step(frame);
    engine.step(frame);
    // Placed after the target's last move of the frame, not one move behind.
    expectNear(offsetFromTarget(), {0, 5, -10});
}

TEST_F(FollowCameraTest, StandsStillWithNoTargetWhenDisabledAndAfterItsTargetIsDestroyed) {
    eye.transform().setPosition({1, 2, 3});
    engine.step(frame);
    expectNear(eye.transform().position(), {1, 2, 3});

    follow.setTarget(&player.transform());
    // Switched off before any step has run with the target set, so the eye must still be where it
    // was put by hand.
    follow.setEnabled(false);
    engine.step(frame);
    expectNear(eye.transform().position(), {1, 2, 3});

    follow.setEnabled(true);
    engine.destroy(player);
    engine.step(frame);
    EXPECT_EQ(follow.target(), nullptr);
    // Read only after the step in which the target goes away: the test leaves open whether that
    // step still moves the eye, but from then on it must hold still.
    Vec3 where = eye.transform().position();
    engine.step(frame);
    expectNear(eye.transform().position(), where);
}

TEST_F(FollowCameraTest, RefusesNegativeOrEndlessSettings) {
    LogCapture log;
    follow.setDistance(-1);
    follow.setDamping(-2);
    follow.setHeight(std::numeric_limits<float>::infinity());
    // The refused calls leave the defaults in place, and each logs one line.
    EXPECT_EQ(follow.distance(), 10);
    EXPECT_EQ(follow.damping(), 3);
    EXPECT_EQ(follow.height(), 5);
    EXPECT_EQ(log.lines().size(), 3u);
    follow.setHeight(-2);
    EXPECT_EQ(follow.height(), -2) << "a camera may sit below its target";
}
