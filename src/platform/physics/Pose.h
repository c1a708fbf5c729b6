#pragma once

#include "platform/core/Quat.h"
#include "platform/core/Transform.h"
#include "platform/core/Vec3.h"

namespace platform {

class Collider;

// A placement without scale, as the physics sees an object. Compared exactly: the physics
// tells a move by code from its own by comparing with the pose it wrote last.
struct Pose {
    Vec3 position;
    Quat rotation;
    bool operator==(const Pose&) const = default;
};

Pose worldPoseOf(const Transform& node);
// The collider's shape in the world: its object's placement, moved by the scaled center.
Pose colliderWorldPose(const Collider& collider);
// The collider's shape in the frame of the body it moves with, the body on `bodyNode` (its own
// object or a parent) whose lossyScale is `bodyScale`. Composed from local values, so it stays
// bit for bit the same while nothing between the two moves.
Pose colliderPoseInBody(const Collider& collider, const Transform& bodyNode, Vec3 bodyScale);

// The same for the point `center` of `node`'s frame, where node is the collider's: inline, as
// the limbs of every body are placed with it in every step.
inline Pose poseInBody(const Transform& node, Vec3 center, const Transform& bodyNode, Vec3 bodyScale) {
    Vec3 point = center;
    Quat rotation = Quat::identity();
    for (const Transform* t = &node; t != &bodyNode; t = t->parent()) {
        point = t->localRotation() * Vec3::scale(t->localScale(), point) + t->localPosition();
        rotation = t->localRotation() * rotation;
    }
    // The body's frame has no scale: the body node's own scale still applies.
    return {Vec3::scale(bodyScale, point), rotation};
}

}  // namespace platform
