#include "GoalsFixture.h"

#include "ball/GoalNet.h"
#include "match/SceneTags.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "support/LogCapture.h"

using platform::Vec3;

// A flat net of 9 × 9 vertices one unit apart, facing its own +y, turned and moved away from
// the origin so that its own frame and the world's differ. Its volume covers both faces.
class GoalNetTest : public GoalsFixture {
protected:
    GoalNetTest() {
        net.transform().setPosition({10, 1, 5});
        net.transform().setEulerAngles({0, 30, 0});
        auto& volume = net.addComponent<platform::BoxCollider>();
        volume.setSize({10, 10, 10});
        volume.setTrigger(true);
        script.netRenderer = &renderer;
        step();
    }

    // Puts the body at a point of the net's own frame and lets the physics see it there.
    void bodyAt(Vec3 onNet) {
        body.transform().setPosition(net.transform().transformPoint(onNet));
        for (int i = 0; i < 4; ++i) step();
    }
    const std::vector<Vec3>& shape() const { return renderer.mesh()->vertices(); }
    // Where the vertex that rests at (x, 0, z) is now.
    Vec3 vertexAt(float x, float z) const {
        const std::vector<Vec3>& rest = script.restVertices;
        for (std::size_t i = 0; i < rest.size(); ++i)
            if (Vec3::distance(rest[i], {x, 0, z}) < 1e-4f) return shape()[i];
        ADD_FAILURE() << "no vertex rests at " << x << ", " << z;
        return {};
    }
    bool atRest() const { return shape() == script.restVertices; }
    float drag() const { return body.getComponent<platform::Rigidbody>()->drag(); }

    std::shared_ptr<platform::Mesh> sharedGrid = platform::MeshFactory::grid(8, 8, 9, 9);
    platform::GameObject& net = engine.createObject("GoalNetBack");
    platform::MeshRenderer& renderer = net.addComponent<platform::MeshRenderer>(sharedGrid);
    game::GoalNet& script = net.addComponent<game::GoalNet>();
    platform::GameObject& body = kinematicBody("NetBall", game::SceneTags::netBulger, {0, 50, 0});
};

TEST_F(GoalNetTest, VerticesWithinReachOnTheFacedSideAreDrawnTowardTheBall) {
    bodyAt({0, 0.9f, 0});
    // Right under the ball: 0.9 away, so it rises by 0.9 / 1.0.
    expectNear(vertexAt(0, 0), {0, 0.9f, 0}, 1e-4f);
    // One unit across: drawn along (−1, 0.9, 0) by 1 / (|v| + 0.1).
    const float d = std::sqrt(1 + 0.81f);
    expectNear(vertexAt(1, 0), Vec3{1, 0, 0} + Vec3{-1, 0.9f, 0} / (d + 0.1f), 1e-4f);
    // The corners are more than 3 away and hang at rest.
    expectNear(vertexAt(4, 4), {4, 0, 4}, 1e-6f);
    expectNear(vertexAt(-4, 4), {-4, 0, 4}, 1e-6f);
    EXPECT_FLOAT_EQ(drag(), game::GoalNet::dragInTheNet);
}

TEST_F(GoalNetTest, ABallBehindTheNetPushesNothing) {
    bodyAt({0, -0.9f, 0});
    EXPECT_TRUE(atRest());
    EXPECT_FLOAT_EQ(drag(), 0);
}

TEST_F(GoalNetTest, TheNetRestsWhenTheBallIsOutOfReachAndKeepsItsLastShapeWhenItLeaves) {
    bodyAt({0, 0.9f, 0});
    ASSERT_FALSE(atRest());
    bodyAt({0, 3.5f, 0});  // inside the volume, more than 3 from every vertex
    EXPECT_TRUE(atRest());
    bodyAt({1, 0.5f, 1});
    const std::vector<Vec3> lastBulge = shape();
    ASSERT_FALSE(atRest());
    bodyAt({0, 30, 0});  // out of the volume
    EXPECT_EQ(shape(), lastBulge);
}

TEST_F(GoalNetTest, OnlyABodyTaggedBallBulgesTheNet) {
    body.setTag(game::SceneTags::matchBall);
    bodyAt({0, 0.9f, 0});
    EXPECT_TRUE(atRest());
    EXPECT_FLOAT_EQ(drag(), 0);
}

TEST_F(GoalNetTest, OnlyThisNetsOwnCopyOfTheMeshChanges) {
    bodyAt({0, 0.9f, 0});
    EXPECT_NE(renderer.mesh(), sharedGrid);
    EXPECT_EQ(sharedGrid->vertices(), script.restVertices);
}

TEST(GoalNetWithoutMesh, SaysSoAndIgnoresTheBall) {
    LogCapture log{platform::LogLevel::Warning};
    platform::Engine engine;
    engine.addSystem<platform::PhysicsWorld>();
    platform::GameObject& net = engine.createObject("GoalNetRoof");
    auto& volume = net.addComponent<platform::BoxCollider>();
    volume.setSize({10, 10, 10});
    volume.setTrigger(true);
    net.addComponent<game::GoalNet>();
    platform::GameObject& ball = engine.createObject("NetBall");
    ball.setTag(game::SceneTags::netBulger);
    ball.addComponent<platform::Rigidbody>().setKinematic(true);
    ball.addComponent<platform::SphereCollider>().setTrigger(true);
    for (int i = 0; i < 10; ++i) engine.step(1 / 60.f);
    EXPECT_TRUE(log.said("GoalNetRoof"));
    EXPECT_FLOAT_EQ(ball.getComponent<platform::Rigidbody>()->drag(), 0);
}
