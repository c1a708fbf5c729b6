#pragma once

// Private to the physics folder (Bullet types).

#include <btBulletCollisionCommon.h>

#include <vector>

namespace platform {

// The shape of a body made of several colliders: Bullet's compound, which also keeps the box
// of each member. When members move, Bullet would ask every member's shape for its box again
// to make the whole box; this makes it from the boxes it keeps. A move and the whole box come
// out exactly as updateChildTransform and recalculateLocalAabb make them, so that Bullet sees
// the same shape bit for bit.
class BodyShape : public btCompoundShape {
public:
    explicit BodyShape(int memberCount);

    void addMember(const btTransform& placement, btCollisionShape* shape);
    // Moves one member without making the whole box again.
    void moveMember(int index, const btTransform& placement);
    // The whole box, after the moves of a step.
    void refitBox();

private:
    struct Box {
        btVector3 low;
        btVector3 high;
    };

    Box boxOf(int index) const;

    std::vector<Box> boxes_;
};

}  // namespace platform
