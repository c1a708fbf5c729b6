#include "platform/physics/Pose.h"

#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace platform {

Pose worldPoseOf(const Transform& node) { return {node.position(), node.rotation()}; }

Pose colliderWorldPose(const Collider& collider) {
    const Transform& node = collider.transform();
    return {node.transformPoint(collider.center()), node.rotation()};
}

Pose colliderPoseBelowBody(const Collider& collider, const Transform& bodyNode) {
    Vec3 point = collider.center();
    Quat rotation = Quat::identity();
    for (const Transform* t = &collider.transform(); t != &bodyNode; t = t->parent()) {
        point = t->localRotation() * Vec3::scale(t->localScale(), point) + t->localPosition();
        rotation = t->localRotation() * rotation;
    }
    return {point, rotation};
}

Pose withBodyScale(Pose belowBody, Vec3 bodyScale) {
    return {Vec3::scale(bodyScale, belowBody.position), belowBody.rotation};
}

}  // namespace platform
