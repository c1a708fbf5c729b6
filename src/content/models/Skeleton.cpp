/*
 * Repairs a joint table when the skeleton is built, so that later walks can trust it. Once the
 * constructor is done, each parent index is lower than its child's, and mirrors, soles and grip
 * name joints that exist. pointInModel leans on that order: its climb through falling indices must
 * end at joint 0.
 */
#include "content/models/Skeleton.h"

#include "platform/core/Log.h"

namespace content {

using platform::Quat;
using platform::Vec3;

Skeleton::Skeleton(std::vector<Joint> joints, std::vector<Point> soles, std::optional<Grip> grip)
    : joints_(std::move(joints)), soles_(std::move(soles)), grip_(std::move(grip)) {
    const int count = jointCount();
    for (int j = 0; j < count; ++j) {
        Joint& joint = joints_[j];
        // Posing walks from a joint to the root, and building makes carriers first.
        if (joint.parent < noParent || joint.parent >= j || (j == 0) != (joint.parent == noParent)) {
            platform::Log::error("skeleton: joint '" + joint.name + "' must hang on a joint listed before it; " +
                                 (j == 0 ? "it stays on the model root" : "it is hung on the first joint"));
            joint.parent = j == 0 ? noParent : 0;
        }
        if (joint.mirror < 0 || joint.mirror >= count) {
            platform::Log::error("skeleton: joint '" + joint.name + "' has no mirror twin; it mirrors itself");
            joint.mirror = j;
        }
    }
    if (std::erase_if(soles_, [count](const Point& p) { return p.joint < 0 || p.joint >= count; }) > 0)
        platform::Log::error("skeleton: a sole names a joint it does not have; that sole is left out");
    if (grip_ && (grip_->left < 0 || grip_->left >= count || grip_->right < 0 || grip_->right >= count)) {
        platform::Log::error("skeleton: the grip '" + grip_->name + "' names joints it does not have; no grip");
        grip_.reset();
    }
}

Vec3 Skeleton::pointInModel(int joint, Vec3 point, std::span<const Quat> rotations, Vec3 rootPosition) const {
    for (int j = joint; j != noParent; j = joints_[j].parent) {
        // Joint 0 takes rootPosition instead of its rest pivot, so a clip can move the whole
        // figure.
        const Vec3 pivot = j == 0 ? rootPosition : joints_[j].pivot;
        // Turn first, then shift: the pivot is given in the carrier's frame, so the result is
        // ready for the next joint up.
        point = rotations[j] * point + pivot;
    }
    return point;
}

}  // namespace content
