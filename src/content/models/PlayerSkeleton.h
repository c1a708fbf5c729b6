#pragma once

#include "content/models/Skeleton.h"

namespace content {

// The joints of every footballer model (outfield players, goalkeepers, the celebrating
// player), in the skeleton's order. Clips name the parts by these joints' names.
enum class PlayerJoint {
    Hips,
    Torso,
    Head,
    LeftUpperArm,
    LeftForearm,
    RightUpperArm,
    RightForearm,
    LeftThigh,
    LeftShin,
    LeftBoot,
    RightThigh,
    RightShin,
    RightBoot,
};

// A footballer about 1.8 tall standing with its feet at y = 0 of the model root and facing
// +z; left is -x. Each joint is a pivot at the shoulder, elbow, hip, knee or ankle, so the
// meshes hung below it swing like limbs. The sizes are shared with the meshes of the rig.
class PlayerSkeleton {
public:
    static const Skeleton& get();
    static constexpr int index(PlayerJoint joint) { return static_cast<int>(joint); }

    // The node a held ball sits on: a keeper's catch, a throw-in.
    static constexpr const char* gripName = "Hand";

    static constexpr float hipHeight = 0.93f;
    static constexpr float waistAboveHips = 0.06f;
    static constexpr float torsoLength = 0.5f;
    static constexpr float shoulderHeight = 0.45f;  // above the waist
    static constexpr float shoulderHalfWidth = 0.25f;
    static constexpr float upperArmLength = 0.28f;
    static constexpr float fistBelowElbow = 0.27f;
    static constexpr float hipHalfWidth = 0.1f;
    static constexpr float hipJointBelowHips = 0.05f;
    static constexpr float thighLength = 0.42f;
    static constexpr float shinLength = 0.39f;
    static constexpr float ankleHeight = 0.07f;
    static constexpr float heelBehindAnkle = 0.07f;
    static constexpr float toeBeforeAnkle = 0.17f;
    static constexpr float kneeCap = 0.06f;
};

}  // namespace content
