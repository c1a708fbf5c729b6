/*
 * Reads poses off transforms without their scale: the world ones take the node's world placement,
 * while the body-relative one passes the collider's own transform and center to the inline
 * poseInBody.
 */
#include "platform/physics/Pose.h"

#include "platform/physics/Collider.h"

namespace platform {

Pose worldPoseOf(const Transform& node) { return {node.position(), node.rotation()}; }

Pose colliderWorldPose(const Collider& collider) {
    const Transform& node = collider.transform();
    return {node.transformPoint(collider.center()), node.rotation()};
}

Pose colliderPoseInBody(const Collider& collider, const Transform& bodyNode, Vec3 bodyScale) {
    return poseInBody(collider.transform(), collider.center(), bodyNode, bodyScale);
}

}  // namespace platform
