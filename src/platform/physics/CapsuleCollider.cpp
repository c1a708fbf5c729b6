/*
 * Each setter drops an equal value, and the two lengths also a refused one, so that only a real
 * change reaches changed() and costs a rebuild.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/physics/ColliderVisitor.h"
#include "platform/physics/ValueCheck.h"

namespace platform {

void CapsuleCollider::setRadius(float radius) {
    if (!valuecheck::positive(*this, "CapsuleCollider radius", radius) || radius == radius_) return;
    radius_ = radius;
    changed();
}

void CapsuleCollider::setHeight(float height) {
    // Not held against the radius: height 0.5 with radius 0.5 is stored as given.
    if (!valuecheck::positive(*this, "CapsuleCollider height", height) || height == height_) return;
    height_ = height;
    changed();
}

void CapsuleCollider::setDirection(Direction direction) {
    if (direction == direction_) return;
    direction_ = direction;
    changed();
}

void CapsuleCollider::accept(ColliderVisitor& visitor) const { visitor.visit(*this); }

}  // namespace platform
