/*
 * Builds the three celebration clips from key poses and keeps them in one shared set. Small
 * functions each return a fresh pose, which the clip functions place at times in seconds. The run
 * and the spread arms are played once, while the fist pumps loop and therefore begin and end on
 * the same pose.
 */
#include "content/clips/CelebrationClips.h"

#include "content/clips/OutfieldClips.h"
#include "content/clips/PlayerPoses.h"

namespace content {

namespace {

using J = PlayerJoint;
using platform::WrapMode;
using P = PlayerPoses;
using C = CelebrationClips;

using ClipPtr = std::shared_ptr<const platform::AnimationClip>;

ClipPtr runWavingClip() {
    // Two run cycles with nine strides have eight gaps between them, so the strides are runCycle /
    // 4 apart.
    constexpr float length = OutfieldClips::runCycle * 2;
    constexpr int strides = 9;
    std::vector<PoseKey> keys;
    P::addRunStrides(keys, 0, length / (strides - 1), 0, strides);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        // The arms wave in step with the legs: even keys raise the upper arms to -165 degrees, odd
        // ones to -140 with the forearms bent the other way. The edit is made on the stride poses
        // in place.
        const bool up = k % 2 == 0;
        keys[k]
            .pose.turn(J::Torso, {-5, 0, 0})
            .turnBoth(J::LeftUpperArm, {-10, 0, up ? -165.0f : -140.0f})
            .turnBoth(J::LeftForearm, {0, 0, up ? 10.0f : -25.0f});
    }
    return PoseClip::make(length, WrapMode::Once, keys);
}

// Arms out like wings, banking into a turn.
Pose wings(float bank) {
    // The sign of bank picks the side. The head turns back by half of it to stay nearer level: a
    // bank of 12 rolls the torso by 12 and the head by -6. The legs are the same for either side.
    return P::stand()
        .turn(J::Torso, {-5, 0, bank})
        .turn(J::Head, {-10, 0, -bank * 0.5f})
        .turnBoth(J::LeftUpperArm, {0, 0, -85})
        .turnBoth(J::LeftForearm, {0, 0, -5})
        .turn(J::LeftThigh, {-15, 0, -4})
        .turn(J::LeftShin, {20, 0, 0})
        .turn(J::RightThigh, {10, 0, 4})
        .turn(J::RightShin, {25, 0, 0})
        .plant();
}

ClipPtr armsSpreadClip() {
    // Opens on a running stride, so that it can follow the waving run, then tips from a bank of 12
    // degrees to one of -10.
    return PoseClip::make(0.8f, WrapMode::Once, {{0, P::runStride(0)}, {0.3f, wings(12)}, {0.8f, wings(-10)}});
}

Pose crouchWithFists() {
    return P::stand()
        .turn(J::Torso, {15, 0, 0})
        .turnBoth(J::LeftThigh, {-35, 0, -4})
        .turnBoth(J::LeftShin, {70, 0, 0})
        .turnBoth(J::LeftBoot, {-35, 0, 0})
        .turnBoth(J::LeftUpperArm, {-20, 0, -30})
        .turnBoth(J::LeftForearm, {-130, 0, 0})
        .plant();
}

// The height given to plant() is what makes this a hop; the crouch passes none.
Pose hopWithFistsUp() {
    return P::stand()
        .turn(J::Torso, {-8, 0, 0})
        .turn(J::Head, {-15, 0, 0})
        .turnBoth(J::LeftThigh, {-5, 0, -3})
        .turnBoth(J::LeftShin, {10, 0, 0})
        .turnBoth(J::LeftBoot, {20, 0, 0})
        .turnBoth(J::LeftUpperArm, {-170, 0, -15})
        .turnBoth(J::LeftForearm, {-20, 0, 0})
        .plant(0.22f);
}

ClipPtr fistPumpsClip() {
    constexpr float length = 0.8f;
    // crouchWithFists() returns a new pose, so the turns change this copy alone. They touch just
    // the right arm, so the planted legs need no second plant().
    const Pose punch = crouchWithFists().turn(J::RightUpperArm, {-160, 0, 20}).turn(J::RightForearm, {-15, 0, 0});
    // The first and last keys are the same crouch, so the loop closes without a jump.
    return PoseClip::make(length, WrapMode::Loop,
                          {{0, crouchWithFists()},
                           {0.25f, hopWithFistsUp()},
                           {0.45f, crouchWithFists()},
                           {0.62f, punch},
                           {length, crouchWithFists()}});
}

ClipSet makeCelebrationClips() {
    ClipSet set;
    set.add(C::runWaving, runWavingClip());
    set.add(C::armsSpread, armsSpreadClip());
    set.add(C::fistPumps, fistPumpsClip());
    return set;
}

}  // namespace

const ClipSet& CelebrationClips::get() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const ClipSet clips = makeCelebrationClips();
    return clips;
}

}  // namespace content
