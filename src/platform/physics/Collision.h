#pragma once

#include "platform/core/Vec3.h"
#include "platform/physics/ContactPoint.h"

#include <span>

namespace platform {

class Collider;
class GameObject;
class Rigidbody;

// What a behaviour learns in onCollisionEnter, seen from its own collider. It lives for the
// call only: keep copies of what is needed later, not the collision.
struct Collision {
    // The other collider, its object and its body (none for a static collider).
    Collider& collider;
    GameObject& gameObject;
    Rigidbody* rigidbody;
    // The other body's velocity minus this one's as they met.
    Vec3 relativeVelocity;
    std::span<const ContactPoint> contacts;
};

}  // namespace platform
