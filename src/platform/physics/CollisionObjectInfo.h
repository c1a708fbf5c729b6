#pragma once

#include "platform/core/Vec3.h"

#include <cstdint>
#include <vector>

namespace platform {

class Collider;
class Rigidbody;

// What the world knows of one of its collision objects (a body, or a trigger or static
// collider of its own), hung on the object so that pair filtering and contact gathering
// can tell whose it is.
struct CollisionObjectInfo {
    struct Part {
        Collider* collider;
        // The world's number for the collider; pairs are sorted by it, which keeps the order
        // of contact calls the same from run to run.
        std::uint32_t id;
    };
    // A body's solid colliders by their child index in its shape; one for any other object.
    std::vector<Part> parts;
    Rigidbody* owner = nullptr;
    // The owner's velocity as the step met its contacts.
    Vec3 velocity;
    int layer = 0;
    bool trigger = false;
    // Moves under the simulation (a dynamic body).
    bool dynamic = false;
    // The parts are children of a compound shape, told apart by the contacts' child index.
    bool compound = false;

    const Part* partAt(int childIndex) const {
        if (!compound) return parts.empty() ? nullptr : &parts.front();
        return childIndex >= 0 && childIndex < static_cast<int>(parts.size()) ? &parts[childIndex] : nullptr;
    }
};

}  // namespace platform
