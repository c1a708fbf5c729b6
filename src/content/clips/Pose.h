#pragma once

#include "content/models/Skeleton.h"

#include <optional>
#include <type_traits>
#include <vector>

namespace content {

// One still of a rig: the rotation of every joint, where the first joint stands and, for a
// rig with a grip, where a held ball sits (between the hands). Built up in a chain of calls
// from the rest pose; clips are sequences of these.
class Pose {
public:
    explicit Pose(const Skeleton& skeleton);

    const Skeleton& skeleton() const { return *skeleton_; }

    // Euler angles in degrees, in the platform's order.
    Pose& turn(int joint, platform::Vec3 degrees);
    template <class Joint>
        requires std::is_enum_v<Joint>
    Pose& turn(Joint joint, platform::Vec3 degrees) {
        return turn(static_cast<int>(joint), degrees);
    }
    // Turns a left joint and its right partner alike, as seen in a mirror.
    template <class Joint>
        requires std::is_enum_v<Joint>
    Pose& turnBoth(Joint leftJoint, platform::Vec3 degrees) {
        const int left = static_cast<int>(leftJoint);
        turn(left, degrees);
        return turn(skeleton_->joint(left).mirror, {degrees.x, -degrees.y, -degrees.z});
    }
    // The first joint's place: its rest place moved by offset.
    Pose& shift(platform::Vec3 offset);
    // Raises or lowers the first joint so the lowest sole stands `lift` above the ground.
    // Call it after the turns, which it measures.
    Pose& plant(float lift = 0);
    // Raises the first joint just enough that no sole is below the ground.
    Pose& keepAboveGround();

    // The same pose seen in a mirror: left and right swapped.
    Pose mirrored() const;
    // The pose a fraction t of the way from a to b (of one skeleton): joints turned along
    // the shorter arc, the first joint moved in a straight line.
    static Pose between(const Pose& a, const Pose& b, float t);

    platform::Quat rotation(int joint) const { return rotations_[joint]; }
    platform::Vec3 rootPosition() const { return root_; }
    // Where the grip node goes in the model's frame; nothing for a rig without a grip.
    std::optional<platform::Vec3> gripPosition() const;
    platform::Vec3 pointInModel(int joint, platform::Vec3 point) const;

private:
    float lowestSole() const;

    const Skeleton* skeleton_;
    std::vector<platform::Quat> rotations_;
    platform::Vec3 root_;
};

}  // namespace content
