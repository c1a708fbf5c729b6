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
    m_children[index].m_transform = placement;
    const Box& box = boxes_[static_cast<std::size_t>(index)] = boxOf(index);
    // The members' tree, by which Bullet finds the members another object may touch.
    btDbvtVolume bounds = btDbvtVolume::FromMM(box.low, box.high);
    m_dynamicAabbTree->update(m_children[index].m_node, bounds);
}

void BodyShape::refitBox() {
    m_localAabbMin = btVector3(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    m_localAabbMax = btVector3(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT);
    for (const Box& box : boxes_) {
        for (int axis = 0; axis < 3; ++axis) {
            if (m_localAabbMin[axis] > box.low[axis]) m_localAabbMin[axis] = box.low[axis];
            if (m_localAabbMax[axis] < box.high[axis]) m_localAabbMax[axis] = box.high[axis];
        }
    }
}

}  // namespace platform
