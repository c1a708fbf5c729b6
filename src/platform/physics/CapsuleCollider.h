#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A capsule around center along one of the object's axes, the shape of a player.
class CapsuleCollider : public Collider {
public:
    enum class Direction { X, Y, Z };

    float radius() const { return radius_; }
    void setRadius(float radius);
    // End to end, caps included; a height below twice the radius gives a ball.
    float height() const { return height_; }
    void setHeight(float height);
    Direction direction() const { return direction_; }
    void setDirection(Direction direction);

    void accept(ColliderVisitor& visitor) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
    Direction direction_ = Direction::Y;
};

}  // namespace platform
