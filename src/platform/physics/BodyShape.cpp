/*
 * Keeps one box per member at the same index as Bullet's child list, so both must grow together,
 * as addMember makes them. Moving a member renews its own box and its tree node but leaves the
 * whole box stale, so refitBox has to run after the last move.
 */
#include "platform/physics/BodyShape.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace platform {

BodyShape::BodyShape(int memberCount) : btCompoundShape(/*enableDynamicAabbTree*/ true, memberCount) {
    boxes_.reserve(static_cast<std::size_t>(memberCount));
}

void BodyShape::addMember(const btTransform& placement, btCollisionShape* shape) {
    addChildShape(placement, shape);
    boxes_.push_back(boxOf(getNumChildShapes() - 1));
}

BodyShape::Box BodyShape::boxOf(int index) const {
    Box box;
    m_children[index].m_childShape->getAabb(m_children[index].m_transform, box.low, box.high);
    return box;
}

void BodyShape::moveMember(int index, const btTransform& placement) {
    // The placement goes in first, because boxOf reads it back from the child.
    m_children[index].m_transform = placement;
    const Box& box = boxes_[static_cast<std::size_t>(index)] = boxOf(index);
    // The members' tree, by which Bullet finds the members another object may touch.
    btDbvtVolume bounds = btDbvtVolume::FromMM(box.low, box.high);
    m_dynamicAabbTree->update(m_children[index].m_node, bounds);
}

void BodyShape::refitBox() {
    // Starting inside out lets the first member replace both bounds; with no members the box stays
    // inside out.
    btScalar low[3] = {BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
    btScalar high[3] = {-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT};
    for (const Box& box : boxes_) {
        for (int axis = 0; axis < 3; ++axis) {
            // A member's bound replaces the one it passes, as in recalculateLocalAabb.
            low[axis] = box.low[axis] < low[axis] ? box.low[axis] : low[axis];
            high[axis] = box.high[axis] > high[axis] ? box.high[axis] : high[axis];
        }
    }
    m_localAabbMin.setValue(low[0], low[1], low[2]);
    m_localAabbMax.setValue(high[0], high[1], high[2]);
}

}  // namespace platform
