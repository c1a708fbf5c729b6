/*
 * Builds three looping exercises from the standing pose and returns them as one set, made on the
 * first call to get(). Small functions shape a still from a side, a lean or a lift, so one
 * description covers left and right or ground and air. The clips then string these together,
 * ending on the pose they began with so the loop has no seam.
 */
#include "content/clips/WarmUpClips.h"

#include "content/clips/PlayerPoses.h"
#include "content/clips/PoseClip.h"
#include "content/models/PlayerSkeleton.h"

namespace content {

namespace {

using J = PlayerJoint;
using P = PlayerPoses;
using platform::WrapMode;
using ClipPtr = std::shared_ptr<const platform::AnimationClip>;

// One knee high in front, the other leg straight on tiptoe, the arms pumping against the legs.
Pose kneeUp(bool left) {
    // The arm opposite the raised knee goes forward. Thigh and shin nearly cancel, -80 + 85 = 5,
    // so the raised shin hangs almost upright.
    const J thigh = left ? J::LeftThigh : J::RightThigh, shin = left ? J::LeftShin : J::RightShin;
    const J forwardArm = left ? J::RightUpperArm : J::LeftUpperArm, backArm = left ? J::LeftUpperArm : J::RightUpperArm;
    return P::stand()
        .turn(J::Torso, {-4, 0, 0})
        .turn(thigh, {-80, 0, 0})
        .turn(shin, {85, 0, 0})
        .turn(forwardArm, {-55, 0, 0})
        .turn(backArm, {35, 0, 0})
        .turnBoth(J::LeftForearm, {-80, 0, 0})
        .plant(0.06f);
}

ClipPtr highKneesClip() {
    constexpr float length = 0.6f;
    // The planted stand() between knees brings the body down from its 0.06 lift, which gives a
    // small bounce at 0.15 and 0.45 s.
    return PoseClip::make(length, WrapMode::Loop,
                          {{0, kneeUp(true)}, {0.15f, P::stand()}, {0.3f, kneeUp(false)}, {0.45f, P::stand()},
                           {length, kneeUp(true)}});
}

// Leaning over to one side with the far arm over the head, the near hand on the hip.
Pose sideLean(float lean) {
    // The sign of lean picks the side, and the arm angles flip with it because outwards is
    // negative z on the left and positive on the right. A lean of 28 adds 11.2 at the head.
    const bool toLeft = lean > 0;
    const J overArm = toLeft ? J::RightUpperArm : J::LeftUpperArm;
    const J hipArm = toLeft ? J::LeftUpperArm : J::RightUpperArm;
    const J hipForearm = toLeft ? J::LeftForearm : J::RightForearm;
    return P::stand()
        .turnBoth(J::LeftThigh, {0, 0, -12})
        .turn(J::Torso, {0, 0, lean})
        .turn(J::Head, {0, 0, lean * 0.4f})
        .turn(overArm, {0, 0, toLeft ? 160.0f : -160.0f})
        .turn(hipArm, {0, 0, toLeft ? -35.0f : 35.0f})
        .turn(hipForearm, {-100, 0, 0})
        .plant();
}

Pose wideStance() { return P::stand().turnBoth(J::LeftThigh, {0, 0, -12}).plant(); }

ClipPtr sideStretchClip() {
    constexpr float length = 3.2f;
    // Equal keys at 0.7 and 1.3 s hold the stretch for 0.6 s. The other side follows the same
    // timing 1.6 s later, with the feet kept as wide as in wideStance().
    return PoseClip::make(length, WrapMode::Loop,
                          {{0, wideStance()},
                           {0.7f, sideLean(28)},
                           {1.3f, sideLean(28)},
                           {1.6f, wideStance()},
                           {2.3f, sideLean(-28)},
                           {2.9f, sideLean(-28)},
                           {length, wideStance()}});
}

Pose jackOpen(float lift) {
    return P::stand()
        .turnBoth(J::LeftThigh, {0, 0, -16})
        .turnBoth(J::LeftBoot, {10, 0, 0})
        .turnBoth(J::LeftUpperArm, {0, 0, -165})
        .turnBoth(J::LeftForearm, {0, 0, -10})
        .plant(lift);
}

Pose jackShut(float lift) { return P::stand().turnBoth(J::LeftUpperArm, {0, 0, -8}).plant(lift); }

ClipPtr jumpingJacksClip() {
    constexpr float length = 0.8f;
    // The feet are down at 0, 0.4 and 0.8 s. between() doesn't plant its result, so both poses
    // given to it carry the 0.18 lift; mixing grounded ones would lose the jump.
    return PoseClip::make(length, WrapMode::Loop,
                          {{0, jackShut(0)},
                           {0.2f, Pose::between(jackShut(0.18f), jackOpen(0.18f), 0.5f)},
                           {0.4f, jackOpen(0)},
                           {0.6f, Pose::between(jackOpen(0.18f), jackShut(0.18f), 0.5f)},
                           {length, jackShut(0)}});
}

ClipSet makeWarmUpClips() {
    ClipSet set;
    set.add(WarmUpClips::highKnees, highKneesClip());
    set.add(WarmUpClips::sideStretch, sideStretchClip());
    set.add(WarmUpClips::jumpingJacks, jumpingJacksClip());
    return set;
}

}  // namespace

const ClipSet& WarmUpClips::get() {
    static const ClipSet clips = makeWarmUpClips();
    return clips;
}

}  // namespace content
