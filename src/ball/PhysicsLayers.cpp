/*
 * Narrows one layer's collisions to a single partner by setting its pairing with each layer in
 * turn.
 */
#include "ball/PhysicsLayers.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {

// The layer's pairing with itself is switched off too, unless partner is layer: for layer 12 and
// partner 8, 12 with 12 is off and 12 with 8 is on.
void PhysicsLayers::keepLayerTo(platform::PhysicsWorld& physics, int layer, int partner) {
    for (int other = 0; other < platform::Collider::layerCount; ++other)
        physics.setLayerCollision(layer, other, other == partner);
}

}  // namespace game
