/*
 * Builds the goalkeeper's clips from key poses, all but the run, which is borrowed from the
 * outfield players. Sideways moves are written for the left alone, and mirrored() turns their keys
 * into the right-hand versions. The dives go through laidOut(), which sets roll, hip position and
 * limbs from one small record, while standing and crouching poses end with plant(). Looping clips
 * begin and end on the same pose, and the smother ends on the pose from which the lift begins.
 */
#include "content/clips/GoalkeeperClips.h"

#include "content/clips/OutfieldClips.h"
#include "content/clips/PlayerPoses.h"

namespace content {

namespace {

using J = PlayerJoint;
using platform::Vec3;
using platform::WrapMode;
using P = PlayerPoses;
using G = GoalkeeperClips;

using ClipPtr = std::shared_ptr<const platform::AnimationClip>;

ClipPtr idleClip() {
    const Pose stand = P::stand().turnBoth(J::LeftUpperArm, {0, 0, -12}).plant();
    // A copy, so stand is still there for the first and last keys. It is planted again because the
    // hips have been tilted since.
    const Pose lookingOn = Pose(stand)
                               .turn(J::Hips, {0, 4, -2})
                               .turn(J::Torso, {4, -4, 2})
                               .turn(J::Head, {-4, 10, 0})
                               .turnBoth(J::LeftForearm, {-25, 0, 0})
                               .plant();
    return PoseClip::make(2.0f, WrapMode::Loop, {{0, stand}, {1.0f, lookingOn}, {2.0f, stand}});
}

ClipPtr goalKickClip() {
    // The strike moves with the clip's length, but the run-up strides keep their fixed spacing of
    // 0.175 s. A shorter clip therefore needs its run-up cut again, so that the strides stay ahead
    // of the kick.
    constexpr float strike = G::goalKickLength * 0.5f;
    std::vector<PoseKey> keys;
    P::addRunStrides(keys, 0, 0.175f, 0, 6);
    P::addKick(keys, {55, 100, -35, -75, 60, 0}, strike);
    keys.push_back({G::goalKickLength, P::stand()});
    return PoseClip::make(G::goalKickLength, WrapMode::Once, keys);
}

// The way down between the ready stance and the knees: smotherClip() passes through it at 0.15 s,
// so the keeper sinks before he kneels.
Pose deepCrouch() {
    return P::keeperReady()
        .turn(J::Torso, {40, 0, 0})
        .turn(J::Head, {-30, 0, 0})
        .turnBoth(J::LeftThigh, {-55, 0, -8})
        .turnBoth(J::LeftShin, {95, 0, 0})
        .turnBoth(J::LeftBoot, {-40, 0, 0})
        .turnBoth(J::LeftUpperArm, {-50, 0, -10})
        .turnBoth(J::LeftForearm, {-20, 15, 0})
        .plant();
}

// On both knees, bent over the ball with the hands on it.
Pose kneelingOverBall(float forearms) {
    // `forearms` is the bend that draws the ball in: the smother goes from -20 to -35 degrees, and
    // the lift goes on to -90.
    return P::keeperReady()
        .turn(J::Torso, {70, 0, 0})
        .turn(J::Head, {-45, 0, 0})
        .turnBoth(J::LeftThigh, {-5, 0, -5})
        .turnBoth(J::LeftShin, {90, 0, 0})
        .turnBoth(J::LeftBoot, {80, 0, 0})
        .turnBoth(J::LeftUpperArm, {-90, 0, -6})
        .turnBoth(J::LeftForearm, {forearms, 22, 0})
        .plant();
}

ClipPtr smotherClip() {
    return PoseClip::make(
        0.8f, WrapMode::Once,
        {{0, P::keeperReady()}, {0.15f, deepCrouch()}, {0.4f, kneelingOverBall(-20)}, {0.8f, kneelingOverBall(-35)}});
}

ClipPtr liftClip() {
    // Begins as the kneeling pose, so the legs stay on the knees while the torso comes up and the
    // arms pull back.
    const Pose drawingIn = kneelingOverBall(-90)
                               .turn(J::Torso, {35, 0, 0})
                               .turn(J::Head, {-20, 0, 0})
                               .turnBoth(J::LeftUpperArm, {-50, 0, -10})
                               .plant();
    // Up with the ball hugged to the chest.
    const Pose holding = P::stand()
                             .turn(J::Torso, {5, 0, 0})
                             .turnBoth(J::LeftUpperArm, {-30, 0, -14})
                             .turnBoth(J::LeftForearm, {-100, 30, 0})
                             .plant();
    // The first key repeats the smother's last pose, forearms at -35, so the two clips join
    // without a jump. The same hold at 0.7 s and 1.0 s keeps the keeper still for the last 0.3 s.
    return PoseClip::make(1.0f, WrapMode::Once,
                          {{0, kneelingOverBall(-35)}, {0.35f, drawingIn}, {0.7f, holding}, {1.0f, holding}});
}

ClipPtr guardClip() {
    // Just the legs bend further; torso, head and arms keep the ready stance, so the guard bobs
    // gently about it.
    const Pose bounce = P::keeperReady()
                            .turnBoth(J::LeftThigh, {-36, 0, -8})
                            .turnBoth(J::LeftShin, {66, 0, 0})
                            .turnBoth(J::LeftBoot, {-30, 0, 0})
                            .plant();
    return PoseClip::make(1.0f, WrapMode::Loop, {{0, P::keeperReady()}, {0.5f, bounce}, {1.0f, P::keeperReady()}});
}

// The third angle of a thigh spreads the leg: negative takes the left leg outward, positive the
// right. Boots and upper body stay as in the ready stance.
Pose readyWithLegs(Vec3 leftThigh, float leftShin, Vec3 rightThigh, float rightShin) {
    return P::keeperReady()
        .turn(J::LeftThigh, leftThigh)
        .turn(J::LeftShin, {leftShin, 0, 0})
        .turn(J::RightThigh, rightThigh)
        .turn(J::RightShin, {rightShin, 0, 0})
        .plant();
}

// Side steps to the keeper's left: the left foot reaches out, the right one follows.
std::vector<PoseKey> shuffleLeftKeys() {
    // Used at 0, 0.3 and 0.6 s, so the feet open and close once per loop. In between, the left
    // thigh reaches out from -14 to -24, then the right comes in from 14 to -2. The last key's
    // time must match the 0.6 s given to PoseClip::make.
    const Pose wide = readyWithLegs({-30, 0, -14}, 55, {-30, 0, 14}, 55);
    return {{0, wide},
            {0.15f, readyWithLegs({-30, 0, -24}, 70, {-30, 0, 8}, 55)},
            {0.3f, wide},
            {0.45f, readyWithLegs({-30, 0, -10}, 55, {-30, 0, -2}, 75)},
            {0.6f, wide}};
}

// Takes the keys by value, so the caller's list is untouched. The times stay the same, so both
// sides move at the same pace.
std::vector<PoseKey> mirrored(std::vector<PoseKey> keys) {
    for (PoseKey& key : keys) key.pose = key.pose.mirrored();
    return keys;
}

// The crouch before a dive, leaning and shifted slightly to the left (negative x); both dives pass
// through it at 0.1 s.
Pose loadingToTheLeft() {
    return P::keeperReady()
        .turn(J::Torso, {25, 0, 10})
        .turnBoth(J::LeftThigh, {-45, 0, -10})
        .turnBoth(J::LeftShin, {80, 0, 0})
        .turnBoth(J::LeftBoot, {-35, 0, 0})
        .turn(J::LeftUpperArm, {-40, 0, -60})
        .turn(J::RightUpperArm, {-60, 0, 20})
        .shift({-0.05f, 0, 0})
        .plant();
}

// Flying or lying on the left side: the body rolled by `roll` about the forward axis, the
// arms stretched out beyond the head by `arms` degrees, the first joint at `hips` (from its
// rest place).
struct LayOut {
    float roll;
    // Negative x is to the keeper's left and y is height: -0.73 lies on the grass, and 0.42 is the
    // top of the high dive.
    Vec3 hips;
    float arms;
    Vec3 leftThigh;
    Vec3 rightThigh;
    // One bend for both knees.
    float shins;
};

// Does not plant the feet, because a flying or lying body gets its height from `hips`. A caller
// that wants a foot on the ground adds plant() itself.
Pose laidOut(const LayOut& l) {
    return Pose(PlayerSkeleton::get())
        .turn(J::Hips, {0, 0, l.roll})
        .turn(J::Torso, {5, 0, 6})
        .turn(J::Head, {0, 0, -10})
        .turnBoth(J::LeftUpperArm, {l.arms, 0, -10})
        .turnBoth(J::LeftForearm, {-10, 0, 0})
        .turn(J::LeftThigh, l.leftThigh)
        .turn(J::LeftShin, {l.shins, 0, 0})
        .turn(J::RightThigh, l.rightThigh)
        .turn(J::RightShin, {l.shins, 0, 0})
        .shift(l.hips);
}

// The right foot still on the grass, pushing off.
Pose pushingOff(float roll, float arms) {
    // The hips are given no height of their own here; plant() follows to settle the pose on the
    // foot.
    return laidOut({roll, {-0.3f, 0, 0}, arms, {-20, 0, -10}, {-5, 0, 20}, 15}).plant();
}

// A hip resting on the grass: the torso's half width above it.
constexpr float lyingHipDrop = 0.73f;

std::vector<PoseKey> lowDiveLeftKeys() {
    // Used for two keys, at 0.65 s and 1.2 s, so the keeper lies still for the last 0.55 s. On the
    // way there the roll grows from 40 to 80 to 90 degrees while the hips sink to -0.58 and then
    // -0.73.
    const Pose landed = laidOut({90, {-0.65f, -lyingHipDrop, 0}, -172, {-20, 0, 0}, {-10, 0, 5}, 25});
    return {{0, P::keeperReady()},
            {0.1f, loadingToTheLeft()},
            {0.25f, pushingOff(40, -120)},
            {0.45f, laidOut({80, {-0.55f, -0.58f, 0}, -165, {-10, 0, 0}, {0, 0, 10}, 15})},
            {0.65f, landed},
            {1.2f, landed}};
}

// Unlike the low dive, the hips first rise, to 0.2 at 0.32 s and 0.42 at 0.45 s, and then fall to
// -0.35 and -0.73. The roll lags behind, just 50 degrees at the top, and the arms are near full
// stretch from the push-off. He lands at 0.85 s, 0.2 s later than in the low dive.
std::vector<PoseKey> highDiveLeftKeys() {
    const Pose landed = laidOut({90, {-0.75f, -lyingHipDrop, 0}, -172, {-20, 0, 0}, {-10, 0, 5}, 25});
    return {{0, P::keeperReady()},
            {0.1f, loadingToTheLeft()},
            {0.22f, pushingOff(20, -175)},
            {0.32f, laidOut({30, {-0.25f, 0.2f, 0}, -178, {-50, 0, -10}, {10, 0, 15}, 45})},
            {0.45f, laidOut({50, {-0.5f, 0.42f, 0}, -178, {-15, 0, 0}, {0, 0, 5}, 20})},
            {0.7f, laidOut({85, {-0.7f, -0.35f, 0}, -172, {-15, 0, 0}, {-5, 0, 5}, 20})},
            {0.85f, landed},
            {1.2f, landed}};
}

// Shared by the four dives. Both key lists end at 1.2 s, so a change here must be made there too.
constexpr float diveLength = 1.2f;

ClipSet makeGoalkeeperClips() {
    ClipSet set;
    set.add(G::idle, idleClip());
    // The outfield set's own clip, shared and not copied. That set must hold the name: find()
    // gives null for one it lacks, and add() would store the null.
    set.add(G::run, OutfieldClips::get().find(OutfieldClips::run));
    set.add(G::goalKick, goalKickClip());
    set.add(G::smother, smotherClip());
    set.add(G::lift, liftClip());
    set.add(G::shuffleLeft, PoseClip::make(0.6f, WrapMode::Loop, shuffleLeftKeys()));
    // Mirrored from a fresh list of the left-hand keys, so a change to the left shuffle carries
    // over to the right.
    set.add(G::shuffleRight, PoseClip::make(0.6f, WrapMode::Loop, mirrored(shuffleLeftKeys())));
    set.add(G::guard, guardClip());
    set.add(G::lowDiveLeft, PoseClip::make(diveLength, WrapMode::Once, lowDiveLeftKeys()));
    set.add(G::highDiveLeft, PoseClip::make(diveLength, WrapMode::Once, highDiveLeftKeys()));
    set.add(G::lowDiveRight, PoseClip::make(diveLength, WrapMode::Once, mirrored(lowDiveLeftKeys())));
    set.add(G::highDiveRight, PoseClip::make(diveLength, WrapMode::Once, mirrored(highDiveLeftKeys())));
    return set;
}

}  // namespace

const ClipSet& GoalkeeperClips::get() {
    // The first call also builds the outfield set, from which the run is taken.
    static const ClipSet clips = makeGoalkeeperClips();
    return clips;
}

}  // namespace content
