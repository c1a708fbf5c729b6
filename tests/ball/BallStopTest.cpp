/*
 * Checks that walls turned into ball stops halt the ball dead and let other bodies bounce. The
 * fixture builds a wall with only a mesh and passes it to placeBallStops, which adds a box
 * collider and the BallStop script. The tests then throw the same bouncy body at it under
 * different tags. A last test, with an engine of its own, covers walls that already have a
 * collider or have nothing to take a size from.
 */
#include "GoalsFixture.h"

#include "ball/BallStopPlacement.h"
#include "ball/BallStop.h"
#include "match/SceneTags.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "support/LogCapture.h"

using platform::Vec3;

// A wall across the x axis at x = 0, made the way the stadium makes it: a box mesh and no
// collider, turned into a ball stop by placeBallStops. No gravity, so only the wall acts.
class BallStopTest : public GoalsFixture {
protected:
    BallStopTest() {
        physics.setGravity(Vec3::zero());
        wall.transform().setPosition({0, 1, 0});
        wall.addComponent<platform::MeshRenderer>(platform::MeshFactory::box({0.3f, 2, 10}));
        platform::GameObject* walls[] = {&wall};
        // Has to follow the renderer, because the box is sized from the mesh.
        game::placeBallStops(walls);
    }

    // A bouncy body rolling and spinning into the wall.
    platform::Rigidbody& thrownAtTheWall(const char* tag) {
        platform::GameObject& b = engine.createObject("Thrown");
        b.setTag(tag);
        b.transform().setPosition({-2, 1, 0});
        auto& sphere = b.addComponent<platform::SphereCollider>();
        sphere.setRadius(0.16f);
        // Fully bouncy, so a plain collision would send the body back; a speed of zero must be the
        // work of the script.
        sphere.setBounciness(1);
        auto& rb = b.addComponent<platform::Rigidbody>();
        rb.setVelocity({12, 0, 0});
        rb.setAngularVelocity({0, 4, 9});
        return rb;
    }

    platform::GameObject& wall = engine.createObject("BallStopWall");
};

TEST_F(BallStopTest, TheWallGetsABoxOfItsMeshAndTheScript) {
    const auto* box = wall.getComponent<platform::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isTrigger());
    // The mesh is 2 high, so its foot is at -1 in the wall's space. A box 42 high centred at 20
    // runs from -1 to 41, or from 0 to 42 in the world with the wall at y = 1.
    expectNear(box->size(), {0.3f, 42, 10}, 1e-5f);
    expectNear(box->center(), {0, 20, 0}, 1e-5f);  // from the mesh's foot to high above it
    EXPECT_NE(wall.getComponent<game::BallStop>(), nullptr);
}

TEST_F(BallStopTest, TheBallStopsDeadWhereItHitsTheWall) {
    platform::Rigidbody& ball = thrownAtTheWall(game::SceneTags::matchBall);
    // With no gravity the body keeps its 12 until it touches something, so a speed under 11 marks
    // the hit.
    ASSERT_TRUE(stepUntil([&] { return ball.velocity().x < 11; }, 1));
    EXPECT_EQ(ball.velocity(), Vec3::zero());
    EXPECT_EQ(ball.angularVelocity(), Vec3::zero());
    // Nothing but the physics easing it out of the wall's face moves it afterwards.
    const Vec3 stoppedAt = ball.transform().position();
    runFor(0.5f);
    // Some movement is allowed for: the collision may leave the ball slightly inside the box, and
    // the physics then pushes it out.
    EXPECT_LT(Vec3::distance(ball.transform().position(), stoppedAt), 0.25f);
}

TEST_F(BallStopTest, ABallLoftedHighOverTheWallIsStoppedToo) {
    platform::Rigidbody& ball = thrownAtTheWall(game::SceneTags::matchBall);
    // At y = 16 the ball is far above the mesh, whose top is at 2, but still within the box.
    ball.transform().setPosition(ball.transform().position() + Vec3{0, 15, 0});
    ASSERT_TRUE(stepUntil([&] { return ball.velocity().x < 11; }, 1));
    EXPECT_LT(ball.transform().position().x, wall.transform().position().x) << "it stays on the pitch's side";
}

TEST_F(BallStopTest, AnythingElseBouncesOff) {
    // Same body, speed and wall as for the ball; only the tag differs.
    platform::Rigidbody& player = thrownAtTheWall(game::SceneTags::humanPlayer);
    ASSERT_TRUE(stepUntil([&] { return player.velocity().x < 11; }, 1));
    const Vec3 hitAt = player.transform().position();
    runFor(0.5f);
    EXPECT_LT(player.velocity().x, -3);
    // More than 1.5 in half a second agrees with a return speed above 3.
    EXPECT_GT(Vec3::distance(player.transform().position(), hitAt), 1.5f);
}

TEST(BallStopPlacement, KeepsAColliderTheWallHasAndSkipsAWallWithNothingToSizeABoxBy) {
    LogCapture log{platform::LogLevel::Warning};
    platform::Engine engine;
    engine.addSystem<platform::PhysicsWorld>();
    platform::GameObject& solid = engine.createObject("SolidWall");
    solid.addComponent<platform::BoxCollider>().setSize({1, 4, 20});
    platform::GameObject& bare = engine.createObject("BareWall");
    // The null entry in the middle must be passed over without keeping the wall after it from
    // being handled.
    platform::GameObject* walls[] = {&solid, nullptr, &bare};
    game::placeBallStops(walls);

    std::vector<platform::Collider*> colliders;
    solid.getComponents(colliders);
    // Still the one collider it came with: the script is added, a second box is not.
    EXPECT_EQ(colliders.size(), 1u);
    EXPECT_NE(solid.getComponent<game::BallStop>(), nullptr);
    EXPECT_EQ(bare.getComponent<platform::Collider>(), nullptr);
    // A wall left without a collider gets no script either, and the warning names it.
    EXPECT_EQ(bare.getComponent<game::BallStop>(), nullptr);
    EXPECT_TRUE(log.said("BareWall"));
}
