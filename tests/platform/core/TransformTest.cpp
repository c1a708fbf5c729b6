/*
 * Checks that world placement follows from a node's local values and those of its parents, and
 * that setting it in world terms reads back the same. Most tests place the fixture's parent first,
 * then read or set the child below it. The last test computes world matrices a second time from
 * local values alone and compares them with the engine's after a series of changes to the tree.
 */
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace platform;

namespace {
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

class TransformTest : public ::testing::Test {
protected:
    Engine engine;
    // Both are references to objects made by the engine, which therefore has to be declared first;
    // the child in turn needs the parent.
    GameObject& parent = engine.createObject("parent");
    GameObject& child = engine.createObject("child", &parent.transform());
};

TEST_F(TransformTest, ChildPlacementFollowsItsParent) {
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    child.transform().setLocalPosition({0, 0, 1});
    // Local (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw of 90 to (2, 0, 0), then moved by
    // 10 along X.
    expectNear(child.transform().position(), {12, 0, 0});
    expectNear(child.transform().forward(), {1, 0, 0});
    expectNear(child.transform().lossyScale(), {2, 2, 2});
}

TEST_F(TransformTest, PointTransformsRoundTrip) {
    parent.transform().setPosition({1, 2, 3});
    parent.transform().setEulerAngles({10, 40, 5});
    // An uneven scale above a turned child makes the order of the steps count, so an inverse that
    // undid them in the wrong order would not return to p.
    parent.transform().setLocalScale({1, 3, 2});
    child.transform().setLocalPosition({0.5f, -1, 2});
    child.transform().setLocalEulerAngles({0, -30, 0});
    Vec3 p{4, -2, 7};
    expectNear(child.transform().transformPoint(child.transform().inverseTransformPoint(p)), p, 1e-3f);
    // A node's own position is the origin of its local space.
    expectNear(child.transform().inverseTransformPoint(child.transform().position()), {0, 0, 0});
    // Mat4 agrees with the chain of point transforms.
    expectNear(child.transform().localToWorldMatrix().transformPoint(p), child.transform().transformPoint(p), 1e-3f);
}

TEST_F(TransformTest, SettingWorldPlacementUnderAParentKeepsIt) {
    parent.transform().setPosition({5, 0, 5});
    parent.transform().setEulerAngles({0, 45, 0});
    // The setter has to convert to local terms: (1, 1, 1) minus (5, 0, 5) is (-4, 1, -4), which
    // turned back by 45 degrees gives about (0, 1, -5.66).
    child.transform().setPosition({1, 1, 1});
    // World yaw 10 under a parent at 45 means a local yaw of -35.
    child.transform().setRotation(Quat::euler(0, 10, 0));
    expectNear(child.transform().position(), {1, 1, 1});
    EXPECT_NEAR(child.transform().eulerAngles().y, 10, 1e-2f);
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementWhenAsked) {
    parent.transform().setPosition({3, 0, 0});
    child.transform().setLocalPosition({1, 0, 0});
    GameObject& other = engine.createObject("other");
    other.transform().setPosition({-5, 0, 0});
    // World x is 3 + 1 = 4 and is kept, so the local x under the new parent becomes 4 - (-5) = 9.
    child.transform().setParent(&other.transform(), true);
    expectNear(child.transform().position(), {4, 0, 0});
    child.transform().setParent(&parent.transform(), false);
    expectNear(child.transform().position(), {12, 0, 0});  // local (9, 0, 0) kept
    // A node can never become its own ancestor.
    parent.transform().setParent(&child.transform());
    // The call changes nothing, so the node stays at the top of the scene.
    EXPECT_EQ(parent.transform().parent(), nullptr);
}

TEST_F(TransformTest, TranslateAndRotateInOwnOrWorldFrame) {
    Transform& t = parent.transform();
    t.setEulerAngles({0, 90, 0});
    // Without a space given, the step is taken in the node's own frame: at yaw 90 its Z axis
    // points along world +X.
    t.translate({0, 0, 2});
    expectNear(t.position(), {2, 0, 0});
    t.translate({0, 0, 2}, Space::World);
    expectNear(t.position(), {2, 0, 2});
    t.rotate(Vec3::up(), 90, Space::World);
    // Two quarter turns about up make 180 degrees, which faces -Z.
    expectNear(t.forward(), {0, 0, -1});
}

TEST_F(TransformTest, FindsDescendantsByPath) {
    engine.createObject("Hand", &child.transform());
    ASSERT_NE(parent.transform().find("child/Hand"), nullptr);
    // The path starts at direct children, so a grandchild's bare name finds nothing here, while
    // findDeep searches below them too.
    EXPECT_EQ(parent.transform().find("Hand"), nullptr);
    EXPECT_EQ(parent.transform().findDeep("Hand")->gameObject().name(), "Hand");
}

namespace {
// The product of the local matrices from the top of the scene down, as the world matrix is defined.
Mat4 worldMatrixUpTheChain(const Transform& node) {
    const Mat4 local = Mat4::trs(node.localPosition(), node.localRotation(), node.localScale());
    // The parent's matrix stands on the left and the product is built from the top down. The
    // grouping matters because floating-point products can differ in their last bits, and the test
    // compares exactly.
    return node.parent() ? worldMatrixUpTheChain(*node.parent()) * local : local;
}
}  // namespace

// The world matrix is kept between asks (the renderer asks for every object every frame); after
// any change up the chain it is the product it stands for, to the last bit.
TEST_F(TransformTest, AKeptWorldMatrixFollowsEveryChangeUpTheChain) {
    Transform& hand = engine.createObject("Hand", &child.transform()).transform();
    Transform& other = engine.createObject("other").transform();
    other.setLocalPosition({-4, 0, 2});
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes add up, each one acting on the tree the previous ones left, so their order
    // matters: moving the new parent tests something only once the node is under it.
    const Change changes[] = {
        {"nothing", [] {}},
        {"the top moves", [&] { parent.transform().setLocalPosition({1, 2, 3}); }},
        {"the middle turns", [&] { child.transform().rotate({10, 20, 30}); }},
        {"the node grows", [&] { hand.setLocalScale({2, 1, 0.5f}); }},
        {"the top turns and grows",
         [&] {
             parent.transform().setLocalRotation(Quat::euler(0, 45, 0));
             parent.transform().setLocalScale({3, 3, 3});
         }},
        {"the node goes under another", [&] { hand.setParent(&other, false); }},
        {"the new parent moves", [&] { other.translate({0, 1, 0}); }},
        {"the middle goes under the node's parent", [&] { child.transform().setParent(&other); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Asked for before the change and dropped, so that a matrix is already kept and one left
        // stale would show up below.
        for (const Transform* node : {&hand, &child.transform(), &parent.transform()}) node->localToWorldMatrix();
        change.make();
        for (const Transform* node : {&hand, &child.transform(), &parent.transform(), &other}) {
            const Mat4 kept = node->localToWorldMatrix();
            const Mat4 expected = worldMatrixUpTheChain(*node);
            // No tolerance is used. The comparison is by ==, so 0 and -0 count as equal and a NaN
            // fails.
            EXPECT_TRUE(std::equal(std::begin(kept.m), std::end(kept.m), std::begin(expected.m)))
                << node->gameObject().name();
        }
    }
}
