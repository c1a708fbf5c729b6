#include "platform/core/Engine.h"

#include <gtest/gtest.h>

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
    GameObject& parent = engine.createObject("parent");
    GameObject& child = engine.createObject("child", &parent.transform());
};

TEST_F(TransformTest, ChildPlacementFollowsItsParent) {
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    child.transform().setLocalPosition({0, 0, 1});
    expectNear(child.transform().position(), {12, 0, 0});
    expectNear(child.transform().forward(), {1, 0, 0});
    expectNear(child.transform().lossyScale(), {2, 2, 2});
}

TEST_F(TransformTest, PointTransformsRoundTrip) {
    parent.transform().setPosition({1, 2, 3});
    parent.transform().setEulerAngles({10, 40, 5});
    parent.transform().setLocalScale({1, 3, 2});
    child.transform().setLocalPosition({0.5f, -1, 2});
    child.transform().setLocalEulerAngles({0, -30, 0});
    Vec3 p{4, -2, 7};
    expectNear(child.transform().transformPoint(child.transform().inverseTransformPoint(p)), p, 1e-3f);
    expectNear(child.transform().inverseTransformPoint(child.transform().position()), {0, 0, 0});
    // Mat4 agrees with the chain of point transforms.
    expectNear(child.transform().localToWorldMatrix().transformPoint(p), child.transform().transformPoint(p), 1e-3f);
}

TEST_F(TransformTest, SettingWorldPlacementUnderAParentKeepsIt) {
    parent.transform().setPosition({5, 0, 5});
    parent.transform().setEulerAngles({0, 45, 0});
    child.transform().setPosition({1, 1, 1});
    child.transform().setRotation(Quat::euler(0, 10, 0));
    expectNear(child.transform().position(), {1, 1, 1});
    EXPECT_NEAR(child.transform().eulerAngles().y, 10, 1e-2f);
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementWhenAsked) {
    parent.transform().setPosition({3, 0, 0});
    child.transform().setLocalPosition({1, 0, 0});
    GameObject& other = engine.createObject("other");
    other.transform().setPosition({-5, 0, 0});
    child.transform().setParent(&other.transform(), true);
    expectNear(child.transform().position(), {4, 0, 0});
    child.transform().setParent(&parent.transform(), false);
    expectNear(child.transform().position(), {12, 0, 0});  // local (9, 0, 0) kept
    // A node can never become its own ancestor.
    parent.transform().setParent(&child.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr);
}

TEST_F(TransformTest, TranslateAndRotateInOwnOrWorldFrame) {
    Transform& t = parent.transform();
    t.setEulerAngles({0, 90, 0});
    t.translate({0, 0, 2});
    expectNear(t.position(), {2, 0, 0});
    t.translate({0, 0, 2}, Space::World);
    expectNear(t.position(), {2, 0, 2});
    t.rotate(Vec3::up(), 90, Space::World);
    expectNear(t.forward(), {0, 0, -1});
}

TEST_F(TransformTest, FindsDescendantsByPath) {
    engine.createObject("Hand", &child.transform());
    ASSERT_NE(parent.transform().find("child/Hand"), nullptr);
    EXPECT_EQ(parent.transform().find("Hand"), nullptr);
    EXPECT_EQ(parent.transform().findDeep("Hand")->gameObject().name(), "Hand");
}
