#pragma once

// Private to the physics folder (Bullet types).

#include <btBulletCollisionCommon.h>

namespace platform {

// Decides which pairs of collision objects the broadphase hands on: those whose layers meet
// (each object's group and mask), and of those only the pairs that can matter to the game:
// never two parts of one body; a trigger needs a body on one side (static volumes do not
// report the static world); two solids need a dynamic body.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

    // Gives an object in the world a new layer mask; its pairs are found again at the next step.
    static void reapplyLayers(btCollisionWorld& world, btCollisionObject& object, int mask);
};

}  // namespace platform
