/*
 * Computes the shared stills and appends strides and kicks, as timed keys, to a list the caller
 * owns. One description serves both sides: turnBoth() sets a pair of joints and mirrored() flips a
 * finished pose. A negative x angle brings a thigh or upper arm forward, and a negative z angle
 * moves a left limb outwards. Nothing is stored between calls, and poses are planted after their
 * last turn, except the base of the kick, which its copies plant.
 */
#include "content/clips/PlayerPoses.h"

namespace content {

namespace {

using J = PlayerJoint;
using platform::Vec3;

Pose rest() { return Pose(PlayerSkeleton::get()); }

// Right foot landing in front, left leg pushing off behind; the left arm comes forward.
Pose strideLanding() {
    // The leading leg's -32 + 12 - 10 comes to -30, which raises the toes so that the heel lands
    // first. Hips and torso twist opposite ways, -4 and 6, as arms and legs do.
    return rest()
        .turn(J::Hips, {0, -4, 0})
        .turn(J::Torso, {8, 6, 0})
        .turn(J::Head, {-6, -2, 0})
        .turn(J::RightThigh, {-32, 0, 0})
        .turn(J::RightShin, {12, 0, 0})
        .turn(J::RightBoot, {-10, 0, 0})
        .turn(J::LeftThigh, {28, 0, 0})
        .turn(J::LeftShin, {70, 0, 0})
        .turn(J::LeftBoot, {25, 0, 0})
        .turn(J::LeftUpperArm, {-38, 0, -8})
        .turn(J::LeftForearm, {-75, 0, 0})
        .turn(J::RightUpperArm, {35, 0, 8})
        .turn(J::RightForearm, {-60, 0, 0})
        .plant();
}

// Body over the right foot, the left knee swinging through high; arms passing the sides.
Pose strideOverRightFoot() {
    // The lift of 0.03 keeps the lowest sole just off the ground, while the landing still is
    // planted at 0, so the run floats a little between landings.
    return rest()
        .turn(J::Torso, {10, 0, 0})
        .turn(J::Head, {-8, 0, 0})
        .turn(J::RightThigh, {5, 0, 0})
        .turn(J::RightShin, {10, 0, 0})
        .turn(J::RightBoot, {-5, 0, 0})
        .turn(J::LeftThigh, {-20, 0, 0})
        .turn(J::LeftShin, {95, 0, 0})
        .turn(J::LeftBoot, {20, 0, 0})
        .turn(J::LeftUpperArm, {-5, 0, -8})
        .turn(J::LeftForearm, {-70, 0, 0})
        .turn(J::RightUpperArm, {5, 0, 8})
        .turn(J::RightForearm, {-70, 0, 0})
        .plant(0.03f);
}

}  // namespace

Pose PlayerPoses::stand() {
    return rest()
        .turnBoth(J::LeftUpperArm, {0, 0, -6})
        .turnBoth(J::LeftForearm, {-12, 0, 0})
        .turnBoth(J::LeftThigh, {0, 0, -2})
        .plant();
}

Pose PlayerPoses::keeperReady() {
    // Thigh, shin and boot cancel, -30 + 55 - 25 = 0, so the soles stay flat in the crouch. The
    // head's -18 undoes most of the torso's 22 and keeps the keeper looking ahead.
    return rest()
        .turn(J::Torso, {22, 0, 0})
        .turn(J::Head, {-18, 0, 0})
        .turnBoth(J::LeftThigh, {-30, 0, -8})
        .turnBoth(J::LeftShin, {55, 0, 0})
        .turnBoth(J::LeftBoot, {-25, 0, 0})
        .turnBoth(J::LeftUpperArm, {-45, 0, -18})
        .turnBoth(J::LeftForearm, {-40, 25, 0})
        .plant();
}

Pose PlayerPoses::runStride(int phase) {
    // The remainder of a negative number is negative in C++, so 4 is added before the second one:
    // -1 becomes 3, and 5 becomes 1.
    switch (((phase % 4) + 4) % 4) {
        case 0: return strideLanding();
        case 1: return strideOverRightFoot();
        case 2: return strideLanding().mirrored();
        default: return strideOverRightFoot().mirrored();
    }
}

void PlayerPoses::addRunStrides(std::vector<PoseKey>& keys, float from, float stepTime, int firstPhase, int count) {
    // Times are multiplied out from the start, so rounding doesn't pile up step by step. A count
    // of zero or less adds nothing. Keys are appended without sorting, so `from` must not lie
    // before the list's last key.
    for (int k = 0; k < count; ++k)
        keys.push_back({from + stepTime * static_cast<float>(k), runStride(firstPhase + k)});
}

void PlayerPoses::addKick(std::vector<PoseKey>& keys, const KickShape& shape, float strikeTime) {
    const float spread = shape.armSpread;
    // The left leg steps forward with its boot flat, -18 + 20 - 2 = 0, while the right one trails
    // with a bent knee.
    const Pose plantStep = stand()
                               .turn(J::Torso, {shape.lean, 0, 0})
                               .turn(J::LeftThigh, {-18, 0, 0})
                               .turn(J::LeftShin, {20, 0, 0})
                               .turn(J::LeftBoot, {-2, 0, 0})
                               .turn(J::RightThigh, {15, 0, 0})
                               .turn(J::RightShin, {40, 0, 0})
                               .turn(J::RightBoot, {15, 0, 0})
                               .turn(J::LeftUpperArm, {-10, 0, -spread * 0.5f})
                               .turn(J::RightUpperArm, {10, 0, spread * 0.3f})
                               .plant();
    // Balanced on the ball of the left foot, arms out, right shoulder turned back; up on
    // the toes, so the kicking foot sweeps through just clear of the grass.
    const Pose balanced = stand()
                              .turn(J::Hips, {0, 8, 0})
                              .turn(J::Torso, {shape.lean, 10, 5})
                              .turn(J::LeftThigh, {-12, 0, -3})
                              .turn(J::LeftShin, {12, 0, 0})
                              .turn(J::LeftBoot, {14, 0, 0})
                              .turn(J::LeftUpperArm, {-25, 0, -spread})
                              .turn(J::LeftForearm, {-25, 0, 0})
                              .turn(J::RightUpperArm, {25, 0, spread * 0.4f})
                              .turn(J::RightForearm, {-30, 0, 0});
    // The balanced pose isn't planted yet because its right leg isn't set. The four copies set
    // that leg first and plant afterwards.
    Pose windUp = balanced;
    windUp.turn(J::RightThigh, {shape.windUpThigh, 0, 0})
        .turn(J::RightShin, {shape.windUpShin, 0, 0})
        .turn(J::RightBoot, {30, 0, 0})
        .plant();
    // The thigh leads and the shin lags: in a shot the thigh has come from 50 to 7.5 while the
    // knee is still folded by 100 - 15 = 85. The knee then opens to 12 in the last 0.03 s, which
    // gives the foot its speed.
    Pose swing = balanced;
    swing.turn(J::RightThigh, {shape.windUpThigh * 0.15f, 0, 0})
        .turn(J::RightShin, {shape.windUpShin - 15, 0, 0})
        .turn(J::RightBoot, {10, 0, 0})
        .plant();
    // Hips go from 8 to -8 and the torso from 10 to -6, so the body unwinds into the ball.
    Pose strike = balanced;
    strike.turn(J::Hips, {0, -8, 0})
        .turn(J::Torso, {shape.lean, -6, 5})
        .turn(J::LeftUpperArm, {-30, 0, -spread})
        .turn(J::RightThigh, {shape.strikeThigh, 0, 0})
        .turn(J::RightShin, {12, 0, 0})
        .turn(J::RightBoot, {15, 0, 0})
        .plant();
    // The torso leans 10 degrees further back than the given lean, so a pass with lean 5 ends at
    // -5, balancing the leg raised in front.
    Pose follow = balanced;
    follow.turn(J::Hips, {0, -10, 0})
        .turn(J::Torso, {shape.lean - 10, -10, 4})
        .turn(J::LeftUpperArm, {-10, 0, -spread * 0.8f})
        .turn(J::RightUpperArm, {-20, 0, spread * 0.5f})
        .turn(J::RightThigh, {shape.followThigh, 0, 0})
        .turn(J::RightShin, {8, 0, 0})
        .turn(J::RightBoot, {15, 0, 0})
        .plant();
    // Starting from stand() puts the left leg back at rest, which leaves less to undo before a
    // closing stand().
    Pose recover = stand();
    recover.turn(J::Torso, {shape.lean, -4, 0})
        .turn(J::LeftUpperArm, {-5, 0, -spread * 0.4f})
        .turn(J::RightUpperArm, {-5, 0, spread * 0.3f})
        .turn(J::RightThigh, {-15, 0, 0})
        .turn(J::RightShin, {30, 0, 0})
        .plant();
    // For a strike at 0.3 s the keys fall at 0.12, 0.22, 0.27, 0.3, 0.4 and 0.52 s. A strikeTime
    // below 0.18 would put the first one before the clip begins.
    keys.push_back({strikeTime - 0.18f, plantStep});
    keys.push_back({strikeTime - 0.08f, windUp});
    keys.push_back({strikeTime - 0.03f, swing});
    keys.push_back({strikeTime, strike});
    keys.push_back({strikeTime + 0.1f, follow});
    keys.push_back({strikeTime + 0.22f, recover});
}

}  // namespace content
