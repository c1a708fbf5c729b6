/*
 * Eases an object to a place behind its target, one step per follow() call. The setters pass
 * through acceptable() first, so a refused value leaves the old one in force. While attached, the
 * camera is in the RenderWorld's list, whose lateFrame() calls follow(). The transform is the only
 * memory between steps: each starts from the yaw and height the last one left there.
 */
#include "platform/render/FollowCamera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/render/RenderWorld.h"

#include <cmath>

namespace platform {

void FollowCamera::onAttach() { RenderWorld::of(engine()).add(*this); }

void FollowCamera::onDetach() { RenderWorld::of(engine()).remove(*this); }

bool FollowCamera::acceptable(const char* what, float value, bool mayBeNegative) const {
    if (std::isfinite(value) && (mayBeNegative || value >= 0)) return true;
    Log::warning("follow camera '" + gameObject().name() + "': " + what + " " + std::to_string(value) +
                 (mayBeNegative ? " is not a finite number" : " must be a finite number of at least 0") + "; value kept");
    return false;
}

void FollowCamera::setDistance(float distance) {
    if (acceptable("distance", distance, false)) distance_ = distance;
}

void FollowCamera::setHeight(float height) {
    if (acceptable("height", height, true)) height_ = height;
}

void FollowCamera::setDamping(float perSecond) {
    if (acceptable("damping", perSecond, false)) damping_ = perSecond;
}

void FollowCamera::follow(float deltaTime) {
    if (!target_) return;
    // The share of the remaining way covered this frame, the same at any frame rate.
    const float t = damping_ > 0 ? 1 - std::exp(-damping_ * deltaTime) : 1;
    Transform& self = transform();
    const Vec3 goal = target_->position();
    const float currentYaw = self.eulerAngles().y;
    const float yaw = currentYaw + mathf::deltaAngle(currentYaw, target_->eulerAngles().y) * t;
    // With damping 3 and a frame of 0.1 s, t is about 0.26: a camera at 2 bound for 5 rises to
    // about 2.78.
    const float y = self.position().y + (goal.y + height_ - self.position().y) * t;
    Vec3 place = goal - Quat::euler(0, yaw, 0) * Vec3::forward() * distance_;
    place.y = y;
    self.setPosition(place);
    // Turned after the move, since the direction depends on the new place.
    self.lookAt(goal);
}

}  // namespace platform
