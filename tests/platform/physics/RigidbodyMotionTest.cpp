/*
 * Checks how bodies move under impulses, forces, gravity, drag and direct changes to their
 * transforms, and how bad settings are refused. A typical test sets up a body, runs a fixed number
 * of steps and compares speed or position with a value worked out by hand. The numbers rest on a
 * step of 0.02 seconds, so 50 steps make one second. Where gravity or a floor would disturb the
 * result, gravity is turned off or the ground left out.
 */
#include "PhysicsFixture.h"
#include "support/LogCapture.h"

#include <cmath>

using namespace platform;

TEST_F(PhysicsTest, ImpulseAddsImpulseOverMassAndTheBodyMovesWithIt) {
    GameObject& player = ball({0, 5, 0}, 0.5f, 50);
    body(player).setUseGravity(false);
    body(player).addImpulse({1200, 0, 0});
    // 1200 / 50 = 24, and it shows at once, before a step has run.
    EXPECT_FLOAT_EQ(body(player).velocity().x, 24);
    steps(50);
    EXPECT_NEAR(body(player).velocity().x, 24, 1e-4f);
    expectNear(player.transform().position(), {24, 5, 0}, 1e-3f);
}

TEST_F(PhysicsTest, GravityFallsAboutHalfGTSquaredInOneSecond) {
    GameObject& b = ball({0, 10, 0});
    // The fall adds up to 9.81 * 0.02 * 0.02 * (1 + 2 + ... + 50) = 0.003924 * 1275 = 5.003.
    steps(50);
    EXPECT_NEAR(body(b).velocity().y, -9.81f, 1e-3f);
    // Each step adds g * dt to the speed before moving, a little ahead of the exact 4.905.
    EXPECT_NEAR(b.transform().position().y, 10 - 5.003f, 0.01f);
}

struct DragCase {
    float drag;
    bool gravity;
    int steps;
    float expectedSpeed;  // along x without gravity, along -y with it
};

class DragTest : public PhysicsTest, public ::testing::WithParamInterface<DragCase> {};

// A step divides the speed by 1 + drag * dt: drag 1 gives 1.02 and drag 3 gives 1.06. Gravity has
// to be added before that division, for then v = (v + g * dt) / (1 + drag * dt) settles at g /
// drag = 4.905. The other order would settle near 5.10, outside the tolerance.
TEST_P(DragTest, DragScalesTheVelocityEachStep) {
    const DragCase c = GetParam();
    GameObject& b = ball({0, 1000, 0});
    body(b).setDrag(c.drag);
    body(b).setUseGravity(c.gravity);
    if (!c.gravity) body(b).setVelocity({10, 0, 0});
    steps(c.steps);
    const float speed = c.gravity ? -body(b).velocity().y : body(b).velocity().x;
    EXPECT_NEAR(speed, c.expectedSpeed, c.expectedSpeed * 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(PerSecondDrag, DragTest,
                         ::testing::Values(DragCase{0, false, 50, 10},
                                           DragCase{1, false, 50, 10 / std::pow(1.02f, 50.0f)},
                                           DragCase{3, false, 1, 10 / 1.06f},
                                           // A falling body settles at gravity / drag.
                                           DragCase{2, true, 1000, 9.81f / 2}));

TEST_F(PhysicsTest, AngularDragSlowsTheSpin) {
    GameObject& b = ball({0, 1000, 0});
    body(b).setUseGravity(false);
    body(b).setAngularDrag(0.5f);
    body(b).setAngularVelocity({0, 4, 0});
    steps(50);
    // The same rule as for linear drag: 1 + 0.5 * 0.02 = 1.01 per step.
    EXPECT_NEAR(body(b).angularVelocity().y, 4 / std::pow(1.01f, 50.0f), 1e-3f);
}

TEST_F(PhysicsTest, AngularVelocityTurnsTheWayAngleAxisDoes) {
    GameObject& b = ball({0, 1000, 0});
    body(b).setUseGravity(false);
    // The default angular drag of 0.05 would leave the turn about 1.4 degrees short, far over the
    // 0.1 allowed.
    body(b).setAngularDrag(0);
    body(b).setAngularVelocity({0, 1, 0});  // one radian a second about up
    steps(50);
    EXPECT_NEAR(Quat::angle(b.transform().rotation(), Quat::angleAxis(57.29578f, Vec3::up())), 0, 0.1f);
}

TEST_F(PhysicsTest, ForcePushesForOneStepOnly) {
    GameObject& b = ball({0, 1000, 0}, 0.25f, 2);
    body(b).setUseGravity(false);
    body(b).addForce({100, 0, 0});
    steps(1);
    // 100 / 2 * 0.02 = 1 unit per second. The five further steps must not add to it: a force is
    // used up by the step that applies it.
    EXPECT_NEAR(body(b).velocity().x, 100.0f / 2 * dt, 1e-5f);
    steps(5);
    EXPECT_NEAR(body(b).velocity().x, 100.0f / 2 * dt, 1e-5f);
}

TEST_F(PhysicsTest, ABallRestsOnThePitchAndNeverFallsAsleep) {
    ground();
    GameObject& b = ball({0, 0.25f, 0});
    steps(300);  // long past Bullet's own sleeping time
    EXPECT_NEAR(b.transform().position().y, 0.25f, 0.02f);
    // After six seconds at rest the ball must still answer an impulse. Three units per second for
    // 0.2 seconds is 0.6 without friction, so the limit of 0.3 leaves room for some.
    body(b).addImpulse({3, 0, 0});
    steps(10);
    EXPECT_GT(b.transform().position().x, 0.3f);
    EXPECT_NEAR(b.transform().position().y, 0.25f, 0.02f);
}

TEST_F(PhysicsTest, MovingAnObjectByCodeMovesItsBody) {
    ground();
    GameObject& b = ball({0, 0.25f, 0});
    body(b).setUseGravity(false);
    steps(5);
    b.transform().setPosition({30, 4, -7});
    // The new position is taken over before the step moves the body, so one step at speed 1 ends
    // at x = 30.02.
    body(b).setVelocity({1, 0, 0});
    steps(1);
    expectNear(b.transform().position(), {30 + dt, 4, -7}, 1e-4f);
    // The body really is there: a trigger at the new place sees it.
    GameObject& zone = triggerBox("Zone", {30, 4, -7}, {2, 2, 2});
    record(zone, "zone");
    steps(2);
    EXPECT_EQ(countOf(journal, "zone.enter.Ball"), 1);
}

TEST_F(PhysicsTest, MovingAStaticColliderByCodeMovesIt) {
    GameObject& floor = ground();
    GameObject& b = ball({0, 0.25f, 0});
    steps(10);
    // The floor's top drops to -10. In 30 steps the ball falls about 0.003924 * 465 = 1.82, to
    // roughly -1.57, which it could not do if the collider had stayed behind.
    floor.transform().setPosition({0, -10.5f, 0});
    steps(30);
    EXPECT_LT(b.transform().position().y, -1.0f);
}

TEST_F(PhysicsTest, AKinematicBodyFollowsItsTransformAndPushesTheBall) {
    ground();
    GameObject& b = ball({0, 0.25f, 0});
    GameObject& player = engine.createObject("Player");
    player.transform().setPosition({-2, 1, 0});
    player.addComponent<CapsuleCollider>().setHeight(2);
    Rigidbody& kinematic = player.addComponent<Rigidbody>();
    kinematic.setKinematic(true);
    steps(1);
    // Sixty moves of 0.1 take the player from x = -2 to 4. The body's velocity is derived from the
    // moves of its transform, 0.1 / 0.02 = 5, though no velocity is ever set.
    for (int i = 0; i < 60; ++i) {
        player.transform().translate({0.1f, 0, 0}, Space::World);
        steps(1);
    }
    // Not a bit of gravity, and exactly where code put it.
    expectNear(player.transform().position(), {4, 1, 0}, 1e-4f);
    EXPECT_NEAR(kinematic.velocity().x, 0.1f / dt, 0.01f);
    EXPECT_GT(b.transform().position().x, 4.2f);
}

TEST_F(PhysicsTest, AKinematicBodyPutNextToTheBallDoesNotFlingIt) {
    ground();
    GameObject& b = ball({0, 0.25f, 0});
    GameObject& taker = engine.createObject("Taker");
    taker.transform().setPosition({-30, 1, 0});
    taker.addComponent<CapsuleCollider>().setRadius(0.4f);
    taker.addComponent<Rigidbody>().setKinematic(true);
    steps(5);
    // Read as motion, this jump of 29.4 in one step would be a speed of 1470 and would shoot the
    // ball away. It has to count as a placement with no speed, unlike the small moves in the test
    // above.
    taker.transform().setPosition({-0.6f, 1, 0});  // just touching the ball
    steps(1);
    EXPECT_LT(body(b).velocity().magnitude(), 3);
    EXPECT_LT(body(taker).velocity().magnitude(), 1e-3f);
}

TEST_F(PhysicsTest, FrozenAxesNeitherMoveNorTurn) {
    GameObject& b = ball({0, 10, 0});
    body(b).setConstraints(Rigidbody::FreezePositionY | Rigidbody::FreezeRotation);
    // Velocity and spin are set after the freeze, so the limits must hold for values given later
    // as well as for gravity. The free x axis covers 2 * 0.4 = 0.8.
    body(b).setVelocity({2, 0, 0});
    body(b).setAngularVelocity({0, 5, 3});
    steps(20);
    EXPECT_NEAR(b.transform().position().y, 10, 1e-5f);
    EXPECT_GT(b.transform().position().x, 0.7f);
    EXPECT_NEAR(Quat::angle(b.transform().rotation(), Quat::identity()), 0, 1e-3f);
}

TEST_F(PhysicsTest, AHiddenBodyStaysWhereItIsAndComesBackAtRest) {
    GameObject& b = ball({0, 10, 0});
    steps(10);
    b.setActive(false);
    const Vec3 hiddenAt = b.transform().position();
    steps(10);
    expectNear(b.transform().position(), hiddenAt, 0);
    b.setActive(true);
    // Ten steps of falling had built up about -1.96. That speed is dropped, so the first step back
    // shows one step of gravity, about -0.196.
    EXPECT_EQ(body(b).velocity(), Vec3::zero());
    steps(1);
    EXPECT_NEAR(body(b).velocity().y, -9.81f * dt, 1e-5f);
}

TEST_F(PhysicsTest, GameSpeedZeroRunsNoStep) {
    GameObject& b = ball({0, 10, 0});
    GameObject& zone = triggerBox("Zone", {0, 10, 0}, {2, 2, 2});
    record(zone, "zone");
    steps(3);
    engine.clock().setTimeScale(0);
    const Vec3 pausedAt = b.transform().position();
    const Vec3 pausedSpeed = body(b).velocity();
    // The ball sits inside the zone, so a step run while paused would show up as a stay call.
    journal.clear();
    steps(20);
    EXPECT_EQ(b.transform().position(), pausedAt);
    EXPECT_EQ(body(b).velocity(), pausedSpeed);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PhysicsTest, BadValuesAreRefusedWithALogLine) {
    GameObject& b = ball({0, 1, 0}, 0.25f, 3);
    Rigidbody& rb = body(b);
    auto& sphere = *b.getComponent<SphereCollider>();
    LogCapture log{LogLevel::Warning};
    rb.setMass(0);
    rb.setMass(-1);
    rb.setDrag(-2);
    rb.setAngularDrag(std::nanf(""));
    rb.setVelocity({std::nanf(""), 0, 0});
    rb.addImpulse({INFINITY, 0, 0});
    sphere.setRadius(-1);
    sphere.setLayer(32);
    physics.setLayerCollision(0, 40, false);
    // One line for each of the nine refused calls. Layers run from 0 to 31, so 32 and 40 are out
    // of range. The drags checked below are the defaults, since no accepted call has changed them.
    EXPECT_EQ(log.lines().size(), 9u);
    EXPECT_TRUE(log.said("'Ball'"));
    EXPECT_EQ(rb.mass(), 3);
    EXPECT_EQ(rb.drag(), 0);
    EXPECT_EQ(rb.angularDrag(), 0.05f);
    EXPECT_EQ(rb.velocity(), Vec3::zero());
    EXPECT_EQ(sphere.radius(), 0.25f);
    EXPECT_EQ(sphere.layer(), 0);
    EXPECT_TRUE(physics.layersCollide(0, 31));
}

TEST_F(PhysicsTest, SameInputsGiveTheSameResults) {
    auto run = [](std::vector<Vec3>& out) {
        Engine e;
        e.addSystem<PhysicsWorld>();
        GameObject& g = e.createObject("Pitch");
        g.transform().setPosition({0, -0.5f, 0});
        g.addComponent<BoxCollider>().setSize({100, 1, 100});
        std::vector<GameObject*> moving;
        for (int i = 0; i < 6; ++i) {
            GameObject& o = e.createObject("Body");
            o.transform().setPosition({i * 0.3f, 1.0f + i, 0.1f * i});
            o.addComponent<SphereCollider>().setRadius(0.4f);
            // The sideways impulses fall from 1 to -1.5 as x grows, driving the bodies towards
            // each other, so contacts between them are part of what must repeat.
            o.addComponent<Rigidbody>().addImpulse({1.0f - i * 0.5f, 0, 0.3f});
            moving.push_back(&o);
        }
        for (int i = 0; i < 200; ++i) e.step(Clock::fixedDeltaTime);
        for (GameObject* o : moving) out.push_back(o->transform().position());
    };
    std::vector<Vec3> first, second;
    run(first);
    run(second);
    EXPECT_EQ(first, second);
}
