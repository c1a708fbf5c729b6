/*
 * Guards the box's size and hands the collider to visitors by its concrete type.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/ColliderVisitor.h"
#include "platform/physics/ValueCheck.h"

namespace platform {

void BoxCollider::setSize(Vec3 size) {
    // One refused length keeps the whole old size, and an equal size causes no rebuild.
    if (!valuecheck::positive(*this, "BoxCollider size x", size.x) ||
        !valuecheck::positive(*this, "BoxCollider size y", size.y) ||
        !valuecheck::positive(*this, "BoxCollider size z", size.z) || size == size_)
        return;
    size_ = size;
    changed();
}

void BoxCollider::accept(ColliderVisitor& visitor) const { visitor.visit(*this); }

}  // namespace platform
