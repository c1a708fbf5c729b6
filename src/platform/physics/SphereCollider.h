#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A ball around center; the object's largest scale scales the radius.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

    void accept(ColliderVisitor& visitor) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace platform
