#include "platform/physics/Pose.h"

#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace platform {

Pose worldPoseOf(const Transform& node) { return {node.position(), node.rotation()}; }

Pose colliderWorldPose(const Collider& collider) {
    const Transform& node = collider.transform();
    return {node.transformPoint(collider.center()), node.rotation()};
}

Pose colliderPoseInBody(const Collider& collider, const Transform& bodyNode, Vec3 bodyScale) {
    Vec3 point = collider.center();
    Quat rotation = Quat::identity();
    for (const Transform* t = &collider.transform(); t != &bodyNode; t = t->parent()) {
        point = t->localRotation() * Vec3::scale(t->localScale(), point) + t->localPosition();
        rotation = t->localRotation() * rotation;
    }
    // The body's frame has no scale: the body node's own scale still applies.
    return {Vec3::scale(bodyScale, point), rotation};
}

}  // namespace platform
