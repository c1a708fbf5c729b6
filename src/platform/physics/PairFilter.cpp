/*
 * Tests layers first, from the proxies alone, then the rules that need each object's
 * CollisionObjectInfo; an object without one meets nothing.
 */
#include "platform/physics/PairFilter.h"

#include "platform/physics/CollisionObjectInfo.h"

namespace platform {

namespace {

const CollisionObjectInfo* infoOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object ? static_cast<const CollisionObjectInfo*>(object->getUserPointer()) : nullptr;
}

// Both directions must agree, so one side's mask is enough to keep the pair apart.
bool layersMeet(const btBroadphaseProxy* a, const btBroadphaseProxy* b) {
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
           (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
}

bool mayMeet(const CollisionObjectInfo& a, const CollisionObjectInfo& b) {
    // Without the null test, two ownerless objects would pass for parts of one body.
    if (a.owner && a.owner == b.owner) return false;
    if (a.trigger || b.trigger) return a.owner || b.owner;
    // Two kinematic bodies, or a kinematic and a static one, are refused here.
    return a.dynamic || b.dynamic;
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    if (!layersMeet(proxy0, proxy1)) return false;
    const CollisionObjectInfo* a = infoOf(proxy0);
    const CollisionObjectInfo* b = infoOf(proxy1);
    return a && b && mayMeet(*a, *b);
}

void PairFilter::reapplyLayers(btCollisionWorld& world, btCollisionObject& object, int mask) {
    // Set before the refresh, because Bullet makes the new proxy from the old one's group and
    // mask.
    object.getBroadphaseHandle()->m_collisionFilterMask = mask;
    // A new proxy drops the pairs (and contacts) of the old one; the filter then sees each anew.
    world.refreshBroadphaseProxy(&object);
}

}  // namespace platform
