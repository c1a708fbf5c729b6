#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A box around center, aligned with the object's axes.
class BoxCollider : public Collider {
public:
    // Full lengths along the object's x, y and z, before its scale.
    Vec3 size() const { return size_; }
    void setSize(Vec3 size);

    void accept(ColliderVisitor& visitor) const override;

private:
    Vec3 size_ = Vec3::one();
};

}  // namespace platform
