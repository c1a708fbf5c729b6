#pragma once

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace content {

// The joints of a rig of rigid parts: the name of each (the part a clip's track turns), the
// joint that carries it and where its pivot sits in that joint's frame at rest. The first
// joint hangs on the model root and is the one clips also move (a hop, a dive, a crouch).
class Skeleton {
public:
    static constexpr int noParent = -1;

    struct Joint {
        std::string name;
        int parent;
        platform::Vec3 pivot;
        // The same joint on the other side of the body; a joint on the middle line is its own.
        int mirror;
    };

    // A node that sits midway between one point of two joints: where a model's hands hold
    // a ball. The point is given in the left joint's frame and mirrored for the right one.
    struct Grip {
        std::string name;
        int left;
        int right;
        platform::Vec3 point;
    };

    // A point of a joint, in that joint's frame.
    struct Point {
        int joint;
        platform::Vec3 point;
    };

    // soles: the points that can touch the ground (heels, toes, knees), by which a pose
    // finds the height that keeps the model standing on the pitch.
    Skeleton(std::vector<Joint> joints, std::vector<Point> soles, std::optional<Grip> grip = std::nullopt);

    int jointCount() const { return static_cast<int>(joints_.size()); }
    const Joint& joint(int index) const { return joints_[index]; }
    const std::vector<Joint>& joints() const { return joints_; }
    const std::vector<Point>& soles() const { return soles_; }
    const std::optional<Grip>& grip() const { return grip_; }

    // Where `point`, given in the frame of `joint`, lies in the model's frame when every
    // joint is turned by its entry of `rotations` and the first joint stands at rootPosition.
    platform::Vec3 pointInModel(int joint, platform::Vec3 point, std::span<const platform::Quat> rotations,
                                platform::Vec3 rootPosition) const;

private:
    std::vector<Joint> joints_;
    std::vector<Point> soles_;
    std::optional<Grip> grip_;
};

}  // namespace content
