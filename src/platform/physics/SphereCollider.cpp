/*
 * Holds a radius that stays finite and above 0, calls changed() only for a new value, and gives
 * itself to visitors as a sphere.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/ColliderVisitor.h"
#include "platform/physics/ValueCheck.h"

namespace platform {

void SphereCollider::setRadius(float radius) {
    if (!valuecheck::positive(*this, "SphereCollider radius", radius) || radius == radius_) return;
    radius_ = radius;
    changed();
}

void SphereCollider::accept(ColliderVisitor& visitor) const { visitor.visit(*this); }

}  // namespace platform
