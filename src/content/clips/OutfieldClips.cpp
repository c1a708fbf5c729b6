/*
 * Builds the clips an outfield player needs and gathers them in one named set, returned by get().
 * The clip functions take stills from PlayerPoses or shape their own, give them times in seconds
 * and pass them to PoseClip::make, which fills the gaps between. A still starts from a base pose,
 * replaces the angles of chosen joints and ends with plant(), because planting measures the legs
 * as they are at that moment. Strike and release keys are placed by the constants of
 * OutfieldClips, so changing one moves the poses with it.
 */
#include "content/clips/OutfieldClips.h"

#include "content/clips/PlayerPoses.h"

namespace content {

namespace {

using J = PlayerJoint;
using platform::WrapMode;
using P = PlayerPoses;
using O = OutfieldClips;

// The last key repeats the first, so the breath loops without a jump. The left arm's -8 replaces
// the -6 set by stand(); it isn't added to it.
std::shared_ptr<const platform::AnimationClip> idleClip() {
    const Pose breathing = P::stand()
                               .turn(J::Hips, {0, -3, 2})
                               .turn(J::Torso, {3, 4, 0})
                               .turn(J::Head, {0, -8, 0})
                               .turn(J::LeftUpperArm, {2, 0, -8})
                               .plant();
    return PoseClip::make(2.0f, WrapMode::Loop, {{0, P::stand()}, {1.0f, breathing}, {2.0f, P::stand()}});
}

std::shared_ptr<const platform::AnimationClip> runClip() {
    std::vector<PoseKey> keys;
    // Four phases need five keys: 0.7 / 4 puts them at 0, 0.175, 0.35, 0.525 and 0.7 s. The fifth
    // has phase 4, which wraps to 0 and closes the loop.
    P::addRunStrides(keys, 0, O::runCycle / 4, 0, 5);
    return PoseClip::make(O::runCycle, WrapMode::Loop, keys);
}

std::shared_ptr<const platform::AnimationClip> slideTackleClip() {
    const Pose goingDown = P::stand()
                               .turn(J::Torso, {-15, 0, 0})
                               .turn(J::LeftThigh, {-55, 0, 0})
                               .turn(J::LeftShin, {10, 0, 0})
                               .turn(J::LeftBoot, {-20, 0, 0})
                               .turn(J::RightThigh, {-20, 0, 0})
                               .turn(J::RightShin, {90, 0, 0})
                               .turn(J::LeftUpperArm, {10, 0, -45})
                               .turn(J::RightUpperArm, {20, 0, 50})
                               .turnBoth(J::LeftForearm, {-20, 0, 0})
                               .plant();
    // On the ground, the left boot leading and the right knee folded under; the right hand
    // trails on the grass.
    const Pose sliding = P::stand()
                             .turn(J::Torso, {-35, 0, 0})
                             .turn(J::Head, {20, 0, 0})
                             .turn(J::LeftThigh, {-80, 0, 0})
                             .turn(J::LeftShin, {0, 0, 0})
                             .turn(J::LeftBoot, {-10, 0, 0})
                             .turn(J::RightThigh, {-40, 0, 15})
                             .turn(J::RightShin, {115, 0, 0})
                             .turn(J::LeftUpperArm, {-30, 0, -40})
                             .turn(J::RightUpperArm, {30, 0, 45})
                             .turnBoth(J::LeftForearm, {-15, 0, 0})
                             .plant();
    // The copy changes just the torso and the left thigh. It has to be planted again, since the
    // moved thigh can change how low the boot reaches.
    Pose stillSliding = sliding;
    stillSliding.turn(J::Torso, {-30, 0, 3}).turn(J::LeftThigh, {-75, 0, 0}).plant();
    const Pose gettingUp = P::stand()
                               .turn(J::Torso, {20, 0, 0})
                               .turn(J::LeftThigh, {-60, 0, 0})
                               .turn(J::LeftShin, {80, 0, 0})
                               .turn(J::RightThigh, {-10, 0, 0})
                               .turn(J::RightShin, {100, 0, 0})
                               .turn(J::RightUpperArm, {10, 0, 30})
                               .plant();
    // The first key is the run's landing stride, so the tackle grows out of a running step. Two
    // nearly equal poses hold the slide from 0.3 to 0.55 s without freezing the body.
    return PoseClip::make(1.0f, WrapMode::Once,
                          {{0, P::runStride(0)},
                           {0.12f, goingDown},
                           {0.3f, sliding},
                           {0.55f, stillSliding},
                           {0.8f, gettingUp},
                           {1.0f, P::stand()}});
}

// With the strike at 0.3 s, addKick fills 0.12 to 0.52 s, so length must be above 0.52 for the
// closing stand() to stay in order. The rest is settling time: 0.18 s for the pass, 0.33 s for the
// shot.
std::shared_ptr<const platform::AnimationClip> kickClip(float length, const P::KickShape& shape) {
    std::vector<PoseKey> keys{{0, P::stand()}};
    P::addKick(keys, shape, O::kickStrike);
    keys.push_back({length, P::stand()});
    return PoseClip::make(length, WrapMode::Once, keys);
}

std::shared_ptr<const platform::AnimationClip> cornerKickClip() {
    constexpr float length = 1.45f;
    // A few steps on the spot behind the ball, ending on the right foot so the left one plants.
    std::vector<PoseKey> keys{{0, P::stand()}};
    // Phases 3, 4 and 5 fall at 0.2, 0.39 and 0.58 s. One more step of 0.19 s leads to 0.77 s,
    // where addKick puts the plant step, 0.18 s before the strike; if cornerStrike moves, these
    // times must move with it.
    P::addRunStrides(keys, 0.2f, 0.19f, 3, 3);
    P::addKick(keys, {50, 95, -32, -70, 55, 8}, O::cornerStrike);
    keys.push_back({length, P::stand()});
    return PoseClip::make(length, WrapMode::Once, keys);
}

// Both hands over the head; the left foot forward and both feet on the ground, as the law
// wants.
Pose throwInStance(float torsoLean, float upperArms, float forearms) {
    // The head turns against the torso: a lean of -22 gives it 13.2, so the face stays nearer
    // level. The angles of a leg cancel, -15 + 12 + 3 on the left and 12 + 15 - 27 on the right,
    // which keeps the boots flat; a change to a thigh or shin needs the opposite change in its
    // boot.
    return Pose(PlayerSkeleton::get())
        .turn(J::Torso, {torsoLean, 0, 0})
        .turn(J::Head, {-torsoLean * 0.6f, 0, 0})
        .turnBoth(J::LeftUpperArm, {upperArms, 0, 8})
        .turnBoth(J::LeftForearm, {forearms, 0, 0})
        .turn(J::LeftThigh, {-15, 0, 0})
        .turn(J::LeftShin, {12, 0, 0})
        .turn(J::LeftBoot, {3, 0, 0})
        .turn(J::RightThigh, {12, 0, 0})
        .turn(J::RightShin, {15, 0, 0})
        .turn(J::RightBoot, {-27, 0, 0})
        .plant();
}

std::shared_ptr<const platform::AnimationClip> throwInClip() {
    // The arms are furthest back at 0.3 s and the elbows open from -80 to -10 by the release.
    // Going on to -95 at 0.75 s keeps the hands moving through the release instead of stopping
    // there.
    return PoseClip::make(1.0f, WrapMode::Once,
                          {{0, throwInStance(-10, -165, -60)},
                           {0.3f, throwInStance(-22, -172, -80)},
                           {O::throwRelease, throwInStance(18, -140, -10)},
                           {0.75f, throwInStance(25, -95, -5)},
                           {1.0f, P::stand()}});
}

// Right foot reaching back while the body stays over the left, leaning forward for balance.
Pose backStep() {
    // The supporting left boot is flat, as -12 + 30 - 18 is 0; the right leg's angles add up to
    // 47, so its toes point down behind.
    return P::stand()
        .turn(J::Torso, {12, 0, 0})
        .turn(J::RightThigh, {22, 0, 0})
        .turn(J::RightShin, {15, 0, 0})
        .turn(J::RightBoot, {10, 0, 0})
        .turn(J::LeftThigh, {-12, 0, 0})
        .turn(J::LeftShin, {30, 0, 0})
        .turn(J::LeftBoot, {-18, 0, 0})
        .turnBoth(J::LeftUpperArm, {-15, 0, -15})
        .turnBoth(J::LeftForearm, {-50, 0, 0})
        .plant();
}

// The right foot down under the body, the left one lifting to go back next.
Pose backStepOverRightFoot() {
    return P::stand()
        .turn(J::Torso, {12, 0, 0})
        .turn(J::RightThigh, {2, 0, 0})
        .turn(J::RightShin, {10, 0, 0})
        .turn(J::LeftThigh, {-5, 0, 0})
        .turn(J::LeftShin, {60, 0, 0})
        .turn(J::LeftBoot, {15, 0, 0})
        .turnBoth(J::LeftUpperArm, {-10, 0, -15})
        .turnBoth(J::LeftForearm, {-50, 0, 0})
        .plant(0.02f);
}

std::shared_ptr<const platform::AnimationClip> backpedalClip() {
    constexpr float length = 0.8f;
    // Two stills and their mirror images, 0.2 s apart, make both steps, so an edit to one side
    // reaches the other.
    return PoseClip::make(length, WrapMode::Loop,
                          {{0, backStep()},
                           {length * 0.25f, backStepOverRightFoot()},
                           {length * 0.5f, backStep().mirrored()},
                           {length * 0.75f, backStepOverRightFoot().mirrored()},
                           {length, backStep()}});
}

ClipSet makeOutfieldClips() {
    ClipSet set;
    set.add(O::idle, idleClip());
    set.add(O::run, runClip());
    set.add(O::slideTackle, slideTackleClip());
    // The braces fill KickShape by position, so the order of its fields matters here. The shot's
    // thigh swings back 50 degrees against the pass's 35 and follows through to -80 against -55.
    set.add(O::pass, kickClip(0.7f, {35, 80, -25, -55, 35, 5}));
    set.add(O::shot, kickClip(0.85f, {50, 100, -32, -80, 60, 0}));
    set.add(O::cornerKick, cornerKickClip());
    set.add(O::throwIn, throwInClip());
    set.add(O::backpedal, backpedalClip());
    return set;
}

}  // namespace

const ClipSet& OutfieldClips::get() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const ClipSet clips = makeOutfieldClips();
    return clips;
}

}  // namespace content
