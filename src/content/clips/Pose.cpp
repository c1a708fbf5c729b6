/*
 * Keeps a still as joint rotations plus the first joint's place, and has the skeleton carry points
 * through both to find soles and hands. turn() and shift() overwrite what was set, while plant()
 * and keepAboveGround() correct the height from the current soles, so they belong last in a chain.
 * The skeleton is held by pointer and must outlive the pose.
 */
#include "content/clips/Pose.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <limits>
#include <string>

namespace content {

using platform::Quat;
using platform::Vec3;

namespace {

Vec3 mirroredPlace(Vec3 p) { return {-p.x, p.y, p.z}; }

// A rotation seen in the mirror of the body's middle plane (x = 0).
Quat mirroredRotation(Quat q) { return {q.x, -q.y, -q.z, q.w}; }

}  // namespace

Pose::Pose(const Skeleton& skeleton)
    : skeleton_(&skeleton),
      rotations_(static_cast<std::size_t>(skeleton.jointCount()), Quat::identity()),
      root_(skeleton.jointCount() > 0 ? skeleton.joint(0).pivot : Vec3::zero()) {}

Pose& Pose::turn(int joint, Vec3 degrees) {
    if (joint < 0 || joint >= skeleton_->jointCount()) {
        platform::Log::error("pose: no joint " + std::to_string(joint) + " in a skeleton of " +
                             std::to_string(skeleton_->jointCount()) + "; turn left out");
        return *this;
    }
    rotations_[joint] = Quat::euler(degrees);
    return *this;
}

// Measured from the rest place, so it discards the height from an earlier plant().
Pose& Pose::shift(Vec3 offset) {
    root_ = skeleton_->joint(0).pivot + offset;
    return *this;
}

// Without soles this returns the largest float, which is why the callers check for soles first.
float Pose::lowestSole() const {
    float lowest = std::numeric_limits<float>::max();
    for (const Skeleton::Point& sole : skeleton_->soles())
        lowest = std::min(lowest, skeleton_->pointInModel(sole.joint, sole.point, rotations_, root_).y);
    return lowest;
}

Pose& Pose::plant(float lift) {
    // A lowest sole at -0.05 and a lift of 0.02 raise the root by 0.07.
    if (!skeleton_->soles().empty()) root_.y += lift - lowestSole();
    return *this;
}

Pose& Pose::keepAboveGround() {
    // A lowest sole at 0.1 gives a raise of 0, so a jump keeps its height.
    if (!skeleton_->soles().empty()) root_.y += std::max(0.0f, -lowestSole());
    return *this;
}

Pose Pose::mirrored() const {
    Pose m(*skeleton_);
    for (int j = 0; j < skeleton_->jointCount(); ++j)
        m.rotations_[skeleton_->joint(j).mirror] = mirroredRotation(rotations_[j]);
    m.root_ = mirroredPlace(root_);
    return m;
}

// The joint count comes from a and also indexes b.
Pose Pose::between(const Pose& a, const Pose& b, float t) {
    Pose p(*a.skeleton_);
    for (std::size_t j = 0; j < p.rotations_.size(); ++j)
        p.rotations_[j] = Quat::slerp(a.rotations_[j], b.rotations_[j], t);
    p.root_ = Vec3::lerp(a.root_, b.root_, t);
    return p;
}

Vec3 Pose::pointInModel(int joint, Vec3 point) const {
    return skeleton_->pointInModel(joint, point, rotations_, root_);
}

std::optional<Vec3> Pose::gripPosition() const {
    const auto& grip = skeleton_->grip();
    if (!grip) return std::nullopt;
    const Vec3 left = pointInModel(grip->left, grip->point);
    // The grip point is given for the left hand; the right hand takes its mirror image.
    const Vec3 right = pointInModel(grip->right, mirroredPlace(grip->point));
    return (left + right) * 0.5f;
}

}  // namespace content
