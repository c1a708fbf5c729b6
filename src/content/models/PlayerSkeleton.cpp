/*
 * Describes the footballer's joints, ground contact points and grip as one shared Skeleton, built
 * on the first call to get and kept until the program ends. Pivots are relative to the carrying
 * joint, and parents and mirrors are indices taken from PlayerJoint, so the list and the enum must
 * keep the same order.
 */
#include "content/models/PlayerSkeleton.h"

namespace content {

namespace {

using J = PlayerJoint;
using S = PlayerSkeleton;
using platform::Vec3;

constexpr int i(J joint) { return S::index(joint); }

// In the order of PlayerJoint.
Skeleton makePlayerSkeleton() {
    // Shoulders are measured from the torso joint at the waist, and hip joints from the hips; left
    // is negative x.
    const Vec3 leftShoulder{-S::shoulderHalfWidth, S::shoulderHeight, 0};
    const Vec3 rightShoulder{S::shoulderHalfWidth, S::shoulderHeight, 0};
    const Vec3 leftHip{-S::hipHalfWidth, -S::hipJointBelowHips, 0};
    const Vec3 rightHip{S::hipHalfWidth, -S::hipJointBelowHips, 0};
    const Vec3 elbow{0, -S::upperArmLength, 0};
    const Vec3 knee{0, -S::thighLength, 0};
    const Vec3 ankle{0, -S::shinLength, 0};
    // Each entry gives name, parent, pivot and mirror. Joints on the centre line mirror
    // themselves, and paired joints must name each other. The heights add up to the ground: 0.93 -
    // 0.05 - 0.42 - 0.39 leaves the ankle at 0.07, which is ankleHeight.
    std::vector<Skeleton::Joint> joints{
        {"Hips", Skeleton::noParent, {0, S::hipHeight, 0}, i(J::Hips)},
        {"Torso", i(J::Hips), {0, S::waistAboveHips, 0}, i(J::Torso)},
        {"Head", i(J::Torso), {0, S::torsoLength, 0}, i(J::Head)},
        {"LeftUpperArm", i(J::Torso), leftShoulder, i(J::RightUpperArm)},
        {"LeftForearm", i(J::LeftUpperArm), elbow, i(J::RightForearm)},
        {"RightUpperArm", i(J::Torso), rightShoulder, i(J::LeftUpperArm)},
        {"RightForearm", i(J::RightUpperArm), elbow, i(J::LeftForearm)},
        {"LeftThigh", i(J::Hips), leftHip, i(J::RightThigh)},
        {"LeftShin", i(J::LeftThigh), knee, i(J::RightShin)},
        {"LeftBoot", i(J::LeftShin), ankle, i(J::RightBoot)},
        {"RightThigh", i(J::Hips), rightHip, i(J::LeftThigh)},
        {"RightShin", i(J::RightThigh), knee, i(J::LeftShin)},
        {"RightBoot", i(J::RightShin), ankle, i(J::LeftBoot)},
    };
    std::vector<Skeleton::Point> soles;
    // Heel and toe are both listed, so a tilted boot still has a point at its lower end.
    for (J boot : {J::LeftBoot, J::RightBoot}) {
        soles.push_back({i(boot), {0, -S::ankleHeight, -S::heelBehindAnkle}});
        soles.push_back({i(boot), {0, -S::ankleHeight, S::toeBeforeAnkle}});
    }
    // The front of the knee, which is what a kneeling player rests on.
    for (J shin : {J::LeftShin, J::RightShin}) soles.push_back({i(shin), {0, 0, S::kneeCap}});
    // The point is given in the forearm's frame, 0.27 below the elbow, where the outfield fist is
    // centred.
    Skeleton::Grip grip{S::gripName, i(J::LeftForearm), i(J::RightForearm), {0, -S::fistBelowElbow, 0}};
    return Skeleton(std::move(joints), std::move(soles), std::move(grip));
}

}  // namespace

const Skeleton& PlayerSkeleton::get() {
    static const Skeleton skeleton = makePlayerSkeleton();
    return skeleton;
}

}  // namespace content
