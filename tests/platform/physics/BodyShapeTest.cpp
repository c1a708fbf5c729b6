/*
 * Runs our compound shape beside Bullet's own through the same moves and demands bit-for-bit equal
 * results. Both get the same members, then the same changed transforms, and have their outer box
 * brought up to date before each comparison. The comparison covers the outer box, the leaf order
 * of the tree and the box of each member, since a difference there could change the simulation
 * without an obvious error.
 */
#include "platform/physics/BodyShape.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

using platform::BodyShape;

namespace {

// The members in the order Bullet's tree gives them, which decides the order in which their
// contacts are found.
struct LeafOrder : btDbvt::ICollide {
    // The int stored in a leaf is the member's index in the compound, so this list can be compared
    // directly between two shapes.
    std::vector<int> members;
    void Process(const btDbvtNode* leaf) override { members.push_back(leaf->dataAsInt); }
};

// Walks the tree from its root, so the shape must have been built with a tree and hold at least
// one member.
std::vector<int> leafOrder(const btCompoundShape& shape) {
    LeafOrder order;
    btDbvt::enumLeaves(shape.getDynamicAabbTree()->m_root, order);
    return order.members;
}

// Exact equality is meant: a tolerance would hide a different order of float operations, and small
// differences grow over a simulation. The unused fourth component is left out.
void expectSameVector(const btVector3& a, const btVector3& b) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(a[axis], b[axis]) << "axis " << axis;
}

void expectSameShape(btCompoundShape& ours, btCompoundShape& bullets) {
    btVector3 ourLow, ourHigh, low, high;
    // At the identity transform the box is the shape's own local one, with no rotation to widen
    // it.
    ours.getAabb(btTransform::getIdentity(), ourLow, ourHigh);
    bullets.getAabb(btTransform::getIdentity(), low, high);
    expectSameVector(ourLow, low);
    expectSameVector(ourHigh, high);
    EXPECT_EQ(leafOrder(ours), leafOrder(bullets));
    // Equal outer boxes can hide differences inside, so the box stored in the tree is compared
    // member by member. Both shapes must hold the same number of members.
    for (int i = 0; i < ours.getNumChildShapes(); ++i) {
        const btDbvtVolume& ourLeaf = ours.getChildList()[i].m_node->volume;
        const btDbvtVolume& leaf = bullets.getChildList()[i].m_node->volume;
        expectSameVector(ourLeaf.Mins(), leaf.Mins());
        expectSameVector(ourLeaf.Maxs(), leaf.Maxs());
    }
}

}  // namespace

TEST(BodyShapeTest, MovesAndMakesItsBoxExactlyAsBulletsCompoundDoes) {
    // A keeper's limbs: each step some of them turn and shift.
    btSphereShape head(0.14f);
    btCapsuleShape leg(0.14f, 0.7f);
    btBoxShape hand(btVector3(0.1f, 0.2f, 0.05f));
    // Head and leg appear twice: members may share one collision shape. The compounds keep plain
    // pointers, so the shapes are declared before them and outlive them.
    const std::array<btCollisionShape*, 5> limbs{&head, &leg, &leg, &hand, &head};
    BodyShape ours(static_cast<int>(limbs.size()));
    btCompoundShape bullets(true, static_cast<int>(limbs.size()));
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        const btTransform place(btQuaternion::getIdentity(), btVector3(0.3f * static_cast<float>(i), 1, 0));
        ours.addMember(place, limbs[i]);
        bullets.addChildShape(place, limbs[i]);
    }
    expectSameShape(ours, bullets);
    for (int step = 1; step <= 30; ++step) {
        // Start and stride vary, so a different set moves each time: step 1 moves members 1 and 3,
        // step 2 moves 0 and 3, and step 3 moves 1 to 4. Unmoved members must keep their boxes.
        for (int i = step % 2; i < static_cast<int>(limbs.size()); i += 1 + step % 3) {
            const float s = 0.37f * static_cast<float>(step + i);
            const btTransform place(btQuaternion(btVector3(1, 2, 3).normalized(), s),
                                    btVector3(std::sin(s), 1 + 0.5f * std::cos(3 * s), 0.2f * s));
            ours.moveMember(i, place);
            // The false puts off recomputing the outer box. It is done once after the moves, as
            // refitBox() does for our shape.
            bullets.updateChildTransform(i, place, false);
        }
        ours.refitBox();
        bullets.recalculateLocalAabb();
        SCOPED_TRACE(step);
        expectSameShape(ours, bullets);
    }
}
