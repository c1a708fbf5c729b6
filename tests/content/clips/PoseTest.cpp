/*
 * Checks how poses are built on a skeleton and turned into clips. A Pose starts at rest, takes
 * turns of single joints or of both sides at once, and is then planted, which moves the root until
 * the lowest sole point is at the wanted height. PoseClip::make turns timed poses into tracks,
 * which are read back through ClipSampling. Bad input is expected to be logged and survived, so
 * those tests create a LogCapture before the call that should log.
 */
#include "content/clips/ClipSampling.h"
#include "content/clips/Pose.h"
#include "content/clips/PoseClip.h"
#include "content/models/PlayerSkeleton.h"
#include "content/models/SpectatorSkeleton.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace content;
using platform::Quat;
using platform::Vec3;
using J = PlayerJoint;

namespace {

int i(J joint) { return PlayerSkeleton::index(joint); }

// Starts from a huge value that any real point undercuts. The result is a height in model space,
// so 0 means standing on the ground.
float lowestSole(const Pose& pose) {
    float lowest = 1e9f;
    for (const Skeleton::Point& sole : pose.skeleton().soles())
        lowest = std::min(lowest, pose.pointInModel(sole.joint, sole.point).y);
    return lowest;
}

}  // namespace

TEST(PlayerSkeletonTest, JointsComeInTheOrderOfTheirNames) {
    const Skeleton& s = PlayerSkeleton::get();
    const std::pair<J, const char*> joints[] = {
        {J::Hips, "Hips"},
        {J::Torso, "Torso"},
        {J::Head, "Head"},
        {J::LeftUpperArm, "LeftUpperArm"},
        {J::LeftForearm, "LeftForearm"},
        {J::RightUpperArm, "RightUpperArm"},
        {J::RightForearm, "RightForearm"},
        {J::LeftThigh, "LeftThigh"},
        {J::LeftShin, "LeftShin"},
        {J::LeftBoot, "LeftBoot"},
        {J::RightThigh, "RightThigh"},
        {J::RightShin, "RightShin"},
        {J::RightBoot, "RightBoot"},
    };
    // Ties the table to the skeleton's size, so a joint added to the skeleton needs a row here.
    // Stopping on a mismatch also keeps the loop from asking for joints that do not exist.
    ASSERT_EQ(s.jointCount(), static_cast<int>(std::size(joints)));
    for (const auto& [joint, name] : joints) EXPECT_EQ(s.joint(i(joint)).name, name);
    // Limbs name their opposite as mirror, while a joint on the middle line names itself.
    // Mirroring a pose depends on these links.
    EXPECT_EQ(s.joint(i(J::LeftThigh)).mirror, i(J::RightThigh));
    EXPECT_EQ(s.joint(i(J::Torso)).mirror, i(J::Torso));
}

TEST(PoseTest, RestPoseStandsOnTheGround) {
    const Pose rest(PlayerSkeleton::get());
    EXPECT_NEAR(lowestSole(rest), 0, 1e-4f);
    EXPECT_EQ(rest.rootPosition(), PlayerSkeleton::get().joint(0).pivot);
}

TEST(PoseTest, PlantBringsTheLowestSoleToTheLift) {
    Pose crouch(PlayerSkeleton::get());
    // turnBoth is given the left joint and turns the right one with it.
    crouch.turnBoth(J::LeftThigh, {-60, 0, 0}).turnBoth(J::LeftShin, {100, 0, 0});
    EXPECT_GT(lowestSole(crouch), 0.1f) << "bent knees lift the feet off the ground";
    // Planting comes after the turns, because it measures where the soles have ended up. A later
    // turn of a leg would lift or sink the feet again.
    crouch.plant();
    EXPECT_NEAR(lowestSole(crouch), 0, 1e-4f);
    crouch.plant(0.2f);
    EXPECT_NEAR(lowestSole(crouch), 0.2f, 1e-4f);
}

TEST(PoseTest, KneelingRestsOnTheKnees) {
    Pose kneel(PlayerSkeleton::get());
    // With the shins turned back by 90 the knees become the lowest points, so planting has to
    // bring them to the ground and not the boots.
    kneel.turnBoth(J::LeftShin, {90, 0, 0}).turnBoth(J::LeftBoot, {80, 0, 0}).plant();
    const Vec3 knee = kneel.pointInModel(i(J::LeftShin), {0, 0, PlayerSkeleton::kneeCap});
    EXPECT_NEAR(knee.y, 0, 1e-4f);
}

TEST(PoseTest, MirrorSwapsSidesAndMirrorsTwiceBack) {
    Pose pose(PlayerSkeleton::get());
    pose.turn(J::LeftThigh, {-30, 10, -5}).turn(J::Torso, {5, 12, 3}).shift({0.2f, -0.1f, 0.3f});
    const Pose m = pose.mirrored();
    // Mirroring across the middle plane keeps the x angle and negates y and z: (-30, 10, -5) on
    // the left thigh becomes (-30, -10, 5) on the right one.
    EXPECT_LT(Quat::angle(m.rotation(i(J::RightThigh)), Quat::euler(-30, -10, 5)), 0.01f);
    // The left thigh takes over the right one's rotation, which was never turned.
    EXPECT_LT(Quat::angle(m.rotation(i(J::LeftThigh)), Quat::identity()), 0.01f);
    EXPECT_LT(Quat::angle(m.rotation(i(J::Torso)), Quat::euler(5, -12, -3)), 0.01f);
    EXPECT_FLOAT_EQ(m.rootPosition().x, -pose.rootPosition().x);
    // The point has x 0, so the same local offset is valid in either boot. In the model only x may
    // change sign between the two.
    const Vec3 leftToe = pose.pointInModel(i(J::LeftBoot), {0, -0.07f, 0.17f});
    const Vec3 rightToe = m.pointInModel(i(J::RightBoot), {0, -0.07f, 0.17f});
    EXPECT_NEAR(rightToe.x, -leftToe.x, 1e-5f);
    EXPECT_NEAR(rightToe.y, leftToe.y, 1e-5f);
    EXPECT_NEAR(rightToe.z, leftToe.z, 1e-5f);
    const Pose back = m.mirrored();
    for (int j = 0; j < pose.skeleton().jointCount(); ++j)
        EXPECT_LT(Quat::angle(back.rotation(j), pose.rotation(j)), 0.01f);
}

TEST(PoseTest, GripSitsBetweenTheHandsUnlessHeldElsewhere) {
    Pose pose(PlayerSkeleton::get());
    pose.turnBoth(J::LeftUpperArm, {-90, 0, 0});
    // The grip is optional, and value() throws if there is none. A player pose has one without
    // being told where it is.
    const Vec3 grip = pose.gripPosition().value();
    const Vec3 fist{0, -PlayerSkeleton::fistBelowElbow, 0};
    const Vec3 between =
        (pose.pointInModel(i(J::LeftForearm), fist) + pose.pointInModel(i(J::RightForearm), fist)) * 0.5f;
    EXPECT_LT(Vec3::distance(grip, between), 1e-5f);
    EXPECT_GT(grip.z, 0.5f) << "arms held out in front";
    EXPECT_FALSE(Pose(SpectatorSkeleton::get()).gripPosition()) << "a spectator holds nothing";
}

TEST(PoseTest, ATurnOfAJointTheSkeletonLacksIsLoggedAndLeftOut) {
    LogCapture log;
    Pose pose(SpectatorSkeleton::get());
    // The spectator skeleton has no joint of this index. The turn must leave the other joints at
    // exactly the identity rotation, which the loop checks without tolerance.
    pose.turn(7, {10, 0, 0});
    EXPECT_TRUE(log.said("no joint 7"));
    for (int j = 0; j < pose.skeleton().jointCount(); ++j) EXPECT_EQ(pose.rotation(j), Quat::identity());
}

TEST(PoseClipTest, EveryKeyPosesEveryJointTheRootAndTheGrip) {
    Pose bent(PlayerSkeleton::get());
    bent.turn(J::LeftShin, {80, 0, 0}).plant();
    const auto clip = PoseClip::make(1, platform::WrapMode::Once, {{0, Pose(PlayerSkeleton::get())}, {1, bent}});
    // One track per joint and one more for the grip, named \"Hand\": 13 joints make 14 tracks.
    ASSERT_EQ(clip->tracks().size(), static_cast<std::size_t>(PlayerSkeleton::get().jointCount()) + 1);
    const ClipSampling sampling(*clip, PlayerSkeleton::get());
    for (const auto& joint : PlayerSkeleton::get().joints()) ASSERT_TRUE(sampling.track(joint.name)) << joint.name;
    EXPECT_LT(Quat::angle(sampling.track("LeftShin")->rotationAt(1), Quat::euler(80, 0, 0)), 0.01f);
    // The root's movement is carried by the track of the first joint, so planting the bent pose
    // shows up as the height of the hips.
    EXPECT_NEAR(sampling.track("Hips")->positionAt(1).y, bent.rootPosition().y, 1e-5f);
    EXPECT_LT(Vec3::distance(sampling.track("Hand")->positionAt(1), bent.gripPosition().value()), 1e-5f);
}

TEST(PoseClipTest, BadKeysAreLoggedAndMakeAStillClip) {
    LogCapture log;
    // Even without keys a clip object comes back, only without tracks, so callers can use the
    // result without a null check.
    const auto empty = PoseClip::make(1, platform::WrapMode::Once, {});
    EXPECT_TRUE(empty->tracks().empty());
    EXPECT_TRUE(log.said("no keys"));
    // Keys from different skeletons cannot be blended joint by joint, so the whole clip is left
    // without tracks and not just the odd key.
    const auto mixed = PoseClip::make(1, platform::WrapMode::Once,
                                      {{0, Pose(PlayerSkeleton::get())}, {1, Pose(SpectatorSkeleton::get())}});
    EXPECT_TRUE(mixed->tracks().empty());
    EXPECT_TRUE(log.said("two skeletons"));
}

TEST(SkeletonTest, AJointHungOnALaterOneIsLoggedAndHungOnTheFirst) {
    LogCapture log;
    // Each joint gives its name, parent, pivot and mirror. A parent has to come earlier in the
    // list than its child, but \"Arm\" at index 1 names index 2, so it is hung on joint 0 instead.
    // \"Hand\" keeps its valid parent 1.
    const Skeleton s({{"Body", Skeleton::noParent, {0, 1, 0}, 0}, {"Arm", 2, {0, 0.5f, 0}, 1}, {"Hand", 1, {}, 2}},
                     {{5, {}}});
    EXPECT_TRUE(log.said("'Arm'"));
    EXPECT_EQ(s.joint(1).parent, 0);
    EXPECT_EQ(s.joint(2).parent, 1);
    // The only sole names joint 5 of a skeleton with three joints, so it is dropped and logged.
    EXPECT_TRUE(s.soles().empty());
    EXPECT_TRUE(log.said("sole"));
}
