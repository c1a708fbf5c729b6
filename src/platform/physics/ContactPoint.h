#pragma once

#include "platform/core/Vec3.h"

namespace platform {

class Collider;

// One point where two colliders touch, seen from one of them ("this").
struct ContactPoint {
    // Halfway between the two surfaces.
    Vec3 point;
    // Out of the other collider, toward this one: up for a ball landing on the pitch.
    Vec3 normal;
    // Gap between the surfaces; below 0 while they overlap.
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace platform
