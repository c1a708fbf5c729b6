/*
 * Builds the crowd's six reactions from key poses on the spectator skeleton. Apart from the idle
 * clip, each is a pair of poses handed to beating(), which alternates them at a steady pace and
 * adds rest at both ends. The poses start from resting(), so joints that a reaction does not turn
 * stay as they are at rest. The finished set is built once and shared.
 */
#include "content/clips/CrowdClips.h"

#include "content/clips/PoseClip.h"
#include "content/models/SpectatorSkeleton.h"

namespace content {

namespace {

using J = SpectatorJoint;
using platform::Vec3;
using platform::WrapMode;
using C = CrowdClips;

using ClipPtr = std::shared_ptr<const platform::AnimationClip>;

Pose resting() { return Pose(SpectatorSkeleton::get()).turnBoth(J::LeftArm, {0, 0, -5}); }

// Resting at both ends and in between alternating between two poses, every `period` seconds
// from `from` until `until`.
ClipPtr beating(float length, const Pose& first, const Pose& second, float from, float period, float until) {
    std::vector<PoseKey> keys{{0, resting()}};
    // Rounds to the nearest number of gaps and adds one for the pose at `from`. Applause has (1.8
    // - 0.2) / 0.12 = 13.3, so 13 gaps and 14 poses, the last at 1.76 s. Adding 0.5 also keeps an
    // exact 14 from being cut to 13 by float error.
    const int beats = static_cast<int>((until - from) / period + 0.5f) + 1;
    for (int k = 0; k < beats; ++k)
        keys.push_back({from + period * static_cast<float>(k), k % 2 == 0 ? first : second});
    // Rounding can put the last beat a little past `until`: the overhead applause asks for 2.3 s
    // and gets 2.35 s. `length` must leave room for that, so that the keys stay in time order.
    keys.push_back({length, resting()});
    return PoseClip::make(length, WrapMode::Once, keys);
}

ClipPtr idleClip() {
    const Pose lookLeft = resting().turn(J::Body, {0, 0, 3}).turn(J::Head, {0, 20, 0});
    const Pose lookRight = resting().turn(J::Body, {2, 0, -2}).turn(J::Head, {5, -15, 0});
    return PoseClip::make(3.0f, WrapMode::Once,
                          {{0, resting()}, {1.0f, lookLeft}, {2.0f, lookRight}, {3.0f, resting()}});
}

// The arms stay lifted by 65 degrees and just their second angle swings, from -8 to 24. Beats are
// 0.12 s apart, so one full clap takes 0.24 s.
ClipPtr applauseClip() {
    const Pose open = resting().turnBoth(J::LeftArm, {-65, -8, -10});
    const Pose clap = resting().turnBoth(J::LeftArm, {-65, 24, 0});
    return beating(2.0f, open, clap, 0.2f, 0.12f, 1.8f);
}

// With the arms overhead it is the third angle that brings the hands together, from -14 to 10.
ClipPtr applauseOverheadClip() {
    const Pose open = resting().turn(J::Body, {-4, 0, 0}).turnBoth(J::LeftArm, {-160, 0, -14});
    const Pose clap = resting().turn(J::Body, {-4, 0, 0}).turnBoth(J::LeftArm, {-160, 0, 10});
    return beating(2.6f, open, clap, 0.25f, 0.15f, 2.3f);
}

ClipPtr armsUpHopsClip() {
    const Pose armsUp =
        resting().turn(J::Body, {-5, 0, 0}).turn(J::Head, {-10, 0, 0}).turnBoth(J::LeftArm, {-170, 0, -25});
    // A raised copy of armsUp. Of the eight beats from 0.25 s to 2.0 s the odd ones are in the
    // air, which gives four hops, and the last comes down into the resting pose at 2.4 s.
    const Pose hop = Pose(armsUp).shift({0, 0.2f, 0});
    return beating(2.4f, armsUp, hop, 0.25f, 0.25f, 2.0f);
}

// One arm waves: the right swings between -25 and 25 degrees with the body's sway, while the left
// stays at rest.
ClipPtr scarfWaveClip() {
    const Pose swayLeft =
        resting().turn(J::Body, {0, 0, 4}).turn(J::RightArm, {-165, 0, -25}).turn(J::Head, {-8, 10, 0});
    const Pose swayRight =
        resting().turn(J::Body, {0, 0, -4}).turn(J::RightArm, {-165, 0, 25}).turn(J::Head, {-8, -10, 0});
    return beating(2.8f, swayLeft, swayRight, 0.3f, 0.3f, 2.4f);
}

ClipPtr armPumpsClip() {
    // Just this side of the pump lifts the body, by 0.06. The 15 beats begin and end on it, since
    // both 0 and 14 are even.
    const Pose leftUp = resting().turn(J::LeftArm, {-170, 0, -10}).turn(J::RightArm, {-40, 0, 20}).shift({0, 0.06f, 0});
    const Pose rightUp = resting().turn(J::LeftArm, {-40, 0, -20}).turn(J::RightArm, {-170, 0, 10});
    return beating(3.2f, leftUp, rightUp, 0.2f, 0.2f, 3.0f);
}

// Covers the six names in Spectator::reactions; a name added to that list needs a clip here too,
// or these clips have nothing to show for it.
ClipSet makeCrowdClips() {
    ClipSet set;
    set.add(C::idle, idleClip());
    set.add(C::applause, applauseClip());
    set.add(C::applauseOverhead, applauseOverheadClip());
    set.add(C::armsUpHops, armsUpHopsClip());
    set.add(C::scarfWave, scarfWaveClip());
    set.add(C::armPumps, armPumpsClip());
    return set;
}

}  // namespace

const ClipSet& CrowdClips::get() {
    static const ClipSet clips = makeCrowdClips();
    return clips;
}

}  // namespace content
