/*
 * Lets balls, limbs and meshes meet in a stepped physics world and checks what the recorders hear
 * and where things come to rest. A test builds its objects, attaches recorders before the contact
 * can happen, advances with steps(), and then reads the collisions. The ball used here has a
 * radius of 0.25 unless a test gives another, so one at rest on the pitch has its centre at 0.25.
 * Limits are loose where a result depends on the step length, and exact for counts and identities.
 */
#include "PhysicsFixture.h"
#include "support/LogCapture.h"

#include <array>

using namespace platform;

TEST_F(PhysicsTest, ALandingBallReportsTheOtherTagAndContactPointsOnce) {
    GameObject& pitch = ground();
    ContactRecorder& pitchSeen = record(pitch, "pitch");
    GameObject& b = ball({2, 1.5f, -1});
    ContactRecorder& ballSeen = record(b, "ball");
    steps(100);  // lands at about step 22, then rests

    // A single entry after a long rest shows that a lasting contact is reported when it begins,
    // not on each step.
    ASSERT_EQ(pitchSeen.collisions.size(), 1u);
    ASSERT_EQ(ballSeen.collisions.size(), 1u);
    const auto& byPitch = pitchSeen.collisions[0];
    EXPECT_EQ(byPitch.otherTag, "TheSoccerBall");
    EXPECT_EQ(byPitch.rigidbody, &body(b));
    ASSERT_FALSE(byPitch.contacts.empty());
    const ContactPoint& p = byPitch.contacts[0];
    expectNear(p.point, {2, 0, -1}, 0.05f);
    // The normal points towards the object that receives the report: down into the pitch here, and
    // up into the ball in the ball's own report.
    expectNear(p.normal, {0, -1, 0}, 1e-3f);
    EXPECT_EQ(p.thisCollider, pitch.getComponent<Collider>());
    EXPECT_EQ(p.otherCollider, b.getComponent<Collider>());

    const auto& byBall = ballSeen.collisions[0];
    EXPECT_EQ(byBall.otherTag, "Pitch");
    // The pitch has no Rigidbody, so the ball's report holds a null one; listeners have to allow
    // for that.
    EXPECT_EQ(byBall.rigidbody, nullptr);
    ASSERT_FALSE(byBall.contacts.empty());
    expectNear(byBall.contacts[0].normal, {0, 1, 0}, 1e-3f);
    EXPECT_EQ(byBall.contacts[0].thisCollider, b.getComponent<Collider>());
    // The pitch stands still and the ball came down 1.25 units: about sqrt(2 g h) = 4.95 per second.
    EXPECT_NEAR(byBall.relativeVelocity.y, 4.95f, 0.3f);
    EXPECT_NEAR(byPitch.relativeVelocity.y, -4.95f, 0.3f);
}

TEST_F(PhysicsTest, ABallBouncingTwiceEntersTwice) {
    GameObject& pitch = ground();
    // Both sides are made fully bouncy, so the ball leaves the pitch again and its next landing
    // counts as a new collision.
    pitch.getComponent<Collider>()->setBounciness(1);
    GameObject& b = ball({0, 1.25f, 0});
    b.getComponent<Collider>()->setBounciness(1);
    ContactRecorder& seen = record(b, "ball");
    steps(100);
    // A lower bound, because the exact number of bounces depends on the step length.
    EXPECT_GE(seen.collisions.size(), 2u);
}

TEST_F(PhysicsTest, TheContactNamesTheColliderOfTheBodyThatTouched) {
    // A body of two parts on child objects; only its front part reaches the wall.
    GameObject& wall = engine.createObject("Wall");
    wall.transform().setPosition({5, 0, 0});
    wall.addComponent<BoxCollider>().setSize({1, 10, 10});
    GameObject& cart = engine.createObject("Cart");
    // The two child objects have colliders but no body of their own, so they become parts of this
    // one and move with it.
    Rigidbody& rb = cart.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    rb.setVelocity({4, 0, 0});
    GameObject& back = engine.createObject("Back", &cart.transform());
    back.transform().setLocalPosition({-1, 0, 0});
    back.addComponent<SphereCollider>();
    GameObject& front = engine.createObject("Front", &cart.transform());
    front.transform().setLocalPosition({1, 0, 0});
    front.addComponent<BoxCollider>();
    ContactRecorder& cartSeen = record(cart, "cart");
    ContactRecorder& frontSeen = record(front, "front");
    ContactRecorder& backSeen = record(back, "back");
    steps(60);
    ASSERT_EQ(frontSeen.collisions.size(), 1u);
    // The back part trails the front by 2 units and touches nothing. A part hears of its own
    // contacts, not of those of its siblings.
    EXPECT_TRUE(backSeen.collisions.empty());
    // The body's own object hears about its parts' contacts.
    ASSERT_EQ(cartSeen.collisions.size(), 1u);
    EXPECT_EQ(cartSeen.collisions[0].contacts[0].thisCollider, front.getComponent<Collider>());
    // The wall's near face is at 5 - 0.5 = 4.5. The front part's centre is 1 ahead of the cart, so
    // 3.6 here keeps that centre below 4.6.
    EXPECT_EQ(frontSeen.collisions[0].collider, wall.getComponent<Collider>());
    // And the wall stopped the whole cart.
    EXPECT_LT(cart.transform().position().x, 3.6f);
}

TEST_F(PhysicsTest, ALimbMovedUnderABodyThatStandsStillMeetsTheBall) {
    // A keeper's hand on its arm: the clip moves the arm, the keeper itself stays put.
    GameObject& keeper = engine.createObject("Keeper");
    // The hand starts at z = 5 with radius 0.3 and the ball waits at z = 2, so the two are well
    // apart for the first steps.
    keeper.transform().setPosition({0, 1, 0});
    keeper.addComponent<Rigidbody>().setKinematic(true);
    GameObject& arm = engine.createObject("Arm", &keeper.transform());
    arm.transform().setLocalPosition({0, 0, 5});
    GameObject& hand = engine.createObject("Hand", &arm.transform());
    hand.addComponent<SphereCollider>().setRadius(0.3f);
    GameObject& b = ball({0, 1, 2});
    body(b).setUseGravity(false);
    ContactRecorder& seen = record(b, "ball");
    steps(3);
    ASSERT_TRUE(seen.collisions.empty());
    // This puts the hand 0.4 from the ball while the radii add up to 0.55, an overlap of 0.15. The
    // keeper's own transform has not changed, so the move is missed if just the body's transform
    // is watched.
    arm.transform().setLocalPosition({0, 0, 2.4f});
    steps(2);
    ASSERT_EQ(seen.collisions.size(), 1u);
    EXPECT_EQ(seen.collisions[0].collider, hand.getComponent<Collider>());
    EXPECT_LT(b.transform().position().z, 2);
    // The tolerance is zero: a kinematic body must not be pushed by the contact at all.
    expectNear(keeper.transform().position(), {0, 1, 0}, 0);
}

TEST_F(PhysicsTest, TwoBodiesSeeEachOthersBody) {
    GameObject& a = ball({0, 5, 0});
    body(a).setUseGravity(false);
    body(a).setVelocity({3, 0, 0});
    GameObject& other = ball({2, 5, 0});
    other.setName("Other");
    other.setTag("Player");
    body(other).setUseGravity(false);
    ContactRecorder& seen = record(a, "a");
    steps(50);
    ASSERT_EQ(seen.collisions.size(), 1u);
    EXPECT_EQ(seen.collisions[0].otherTag, "Player");
    EXPECT_EQ(seen.collisions[0].rigidbody, &body(other));
    // The other ball stands still, so seen from the moving one the velocity is 0 - 3 = -3, taken
    // from before the impact.
    EXPECT_NEAR(seen.collisions[0].relativeVelocity.x, -3, 0.1f);
    // Two like balls that did not bounce would share the speed at 1.5 each, so more than 1 shows
    // that the push was passed on.
    EXPECT_GT(body(other).velocity().x, 1);
}

TEST_F(PhysicsTest, SolidLayersThatDoNotMeetPassThroughEachOther) {
    GameObject& pitch = ground();
    pitch.getComponent<Collider>()->setLayer(4);
    GameObject& b = ball({0, 1, 0});
    b.getComponent<Collider>()->setLayer(3);
    // Switching the pair off removes the contact itself, not just the report: the ball falls
    // through the pitch and ends below -2.
    physics.setLayerCollision(3, 4, false);
    ContactRecorder& seen = record(b, "ball");
    steps(50);
    EXPECT_LT(b.transform().position().y, -2);
    EXPECT_TRUE(seen.collisions.empty());
}

TEST_F(PhysicsTest, KinematicAndStaticSolidsDoNotReportEachOther) {
    GameObject& pitch = ground();
    record(pitch, "pitch");
    GameObject& player = engine.createObject("Player");
    player.transform().setPosition({0, 0.9f, 0});
    player.addComponent<CapsuleCollider>();
    // Neither side can be moved by a contact, so such pairs stay silent. Otherwise a player
    // standing on the pitch would report it constantly.
    player.addComponent<Rigidbody>().setKinematic(true);
    record(player, "player");
    steps(10);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PhysicsTest, EditorValuesSetAfterAddingAreUsedAndLaterChangesRebuild) {
    ground();
    GameObject& b = engine.createObject("Ball");
    b.transform().setPosition({0, 3, 0});
    auto& sphere = b.addComponent<SphereCollider>();
    b.addComponent<Rigidbody>();
    // The radius is set after both components were added, so the shape must be built from the
    // values as they stand at the step, not at the time of adding.
    sphere.setRadius(1);
    steps(100);
    EXPECT_NEAR(b.transform().position().y, 1, 0.02f);
    // The ball already rests at height 1. Growing to radius 2 sinks it one unit into the ground,
    // and it has to be pushed up to 2.
    sphere.setRadius(2);
    steps(100);
    EXPECT_NEAR(b.transform().position().y, 2, 0.02f);
}

TEST_F(PhysicsTest, TheObjectsScaleScalesItsCollider) {
    ground();
    GameObject& b = ball({0, 3, 0}, 0.5f);
    // The collider's radius of 0.5 times the scale of 0.4 gives 0.2, the height at which the ball
    // rests.
    b.transform().setLocalScale({0.4f, 0.4f, 0.4f});
    steps(100);
    EXPECT_NEAR(b.transform().position().y, 0.2f, 0.02f);
}

TEST_F(PhysicsTest, ABallLandsOnAMeshPitch) {
    GameObject& pitch = engine.createObject("Pitch");
    const std::array<Vec3, 4> corners{Vec3{-10, 0, -10}, Vec3{10, 0, -10}, Vec3{10, 0, 10}, Vec3{-10, 0, 10}};
    // Two triangles share the diagonal from corner 0 to corner 2, both wound so that their normals
    // point up.
    const std::array<std::uint32_t, 6> quad{0, 2, 1, 0, 3, 2};
    pitch.addComponent<MeshCollider>().setMesh(corners, quad);
    ContactRecorder& seen = record(pitch, "pitch");
    // (1, 1) lies on the shared diagonal, so the ball lands on both triangles at once, and that
    // still counts as one collision.
    GameObject& b = ball({1, 2, 1});
    steps(100);
    EXPECT_NEAR(b.transform().position().y, 0.25f, 0.02f);
    EXPECT_EQ(seen.collisions.size(), 1u);
}

TEST_F(PhysicsTest, CollidersThatCannotBeBuiltStayOutAndSaySoOnce) {
    const std::array<Vec3, 3> corners{Vec3{-1, 0, -1}, Vec3{1, 0, -1}, Vec3{0, 0, 1}};
    const std::array<std::uint32_t, 3> triangle{0, 2, 1};
    GameObject& carried = engine.createObject("Carried");
    // Four reasons are tried: a mesh on a moving body, a mesh used as a trigger, a mesh collider
    // without a mesh, and a box flattened to zero height by its scale.
    carried.addComponent<MeshCollider>().setMesh(corners, triangle);
    carried.addComponent<Rigidbody>().setUseGravity(false);
    GameObject& volume = engine.createObject("Volume");
    auto& trigger = volume.addComponent<MeshCollider>();
    trigger.setMesh(corners, triangle);
    trigger.setTrigger(true);
    engine.createObject("Empty").addComponent<MeshCollider>();
    GameObject& flat = engine.createObject("Flat");
    flat.transform().setLocalScale({1, 0, 1});
    flat.addComponent<BoxCollider>();
    record(ball({0, 0.1f, 0}), "ball");
    // The capture starts after the objects are set up, so the four lines must come from the steps,
    // where the shapes are built.
    LogCapture log{LogLevel::Warning};
    steps(10);
    // Each says why once, not at every step.
    EXPECT_EQ(log.lines().size(), 4u);
    for (const char* name : {"'Carried'", "'Volume'", "'Empty'", "'Flat'"}) EXPECT_TRUE(log.said(name)) << name;
    // The ball started among these objects at the origin, so silence shows that none of them
    // entered the world.
    EXPECT_TRUE(journal.empty());
}

struct BadMesh {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> triangles;
};

class BadMeshTest : public PhysicsTest, public ::testing::WithParamInterface<BadMesh> {};

TEST_P(BadMeshTest, IsRefusedAndTheOldMeshStays) {
    GameObject& pitch = engine.createObject("Pitch");
    auto& mesh = pitch.addComponent<MeshCollider>();
    const std::vector<Vec3> corners{{-10, 0, -10}, {10, 0, -10}, {0, 0, 10}};
    mesh.setMesh(corners, std::vector<std::uint32_t>{0, 2, 1});
    LogCapture log{LogLevel::Warning};
    // A refused mesh costs one warning and changes nothing, not even the vertices, which would
    // otherwise no longer fit the old triangles.
    mesh.setMesh(GetParam().vertices, GetParam().triangles);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(mesh.vertices(), corners);
    GameObject& b = ball({0, 2, 0});
    steps(100);
    // The ball still lands at its radius, so the old mesh is kept in the physics world too, not
    // just in the getter.
    EXPECT_NEAR(b.transform().position().y, 0.25f, 0.02f);
}

// In order: no triangles, an index count that is not a multiple of three, index 3 where the
// vertices end at 2, and a coordinate that is not a number.
INSTANTIATE_TEST_SUITE_P(Meshes, BadMeshTest,
                         ::testing::Values(BadMesh{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {}},
                                           BadMesh{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1}},
                                           BadMesh{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3}},
                                           BadMesh{{{0, 0, 0}, {1, NAN, 0}, {0, 0, 1}}, {0, 1, 2}}));

// A change made to a keeper's limb after many quiet steps, while the ball flies at it.
struct LimbChange {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    void (*change)(SphereCollider& hand);
    bool ballMeetsTheHand;
};

class LimbChangeTest : public PhysicsTest, public ::testing::WithParamInterface<LimbChange> {};

TEST_P(LimbChangeTest, IsSeenByTheNextStep) {
    GameObject& keeper = engine.createObject("Keeper");
    keeper.addComponent<Rigidbody>().setKinematic(true);
    GameObject& hand = engine.createObject("Hand", &keeper.transform());
    hand.transform().setLocalPosition({0, 1, 0});
    auto& sphere = hand.addComponent<SphereCollider>();
    sphere.setRadius(0.3f);
    GameObject& b = ball({0, 1, 3});
    body(b).setUseGravity(false);
    body(b).setVelocity({0, 0, -2});
    ContactRecorder& seen = record(b, "ball");
    // These steps let the world settle with an unchanged limb, so a shape kept from earlier steps
    // would be caught out. The ball is still on its way from z = 3 and meets the hand at about 0.3
    // + 0.25 = 0.55.
    steps(20);
    GetParam().change(sphere);
    steps(60);
    // In the cases that expect nothing, the ball flies on through the place where the hand was.
    EXPECT_EQ(seen.collisions.size(), GetParam().ballMeetsTheHand ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LimbChangeTest,
    ::testing::Values(LimbChange{"None", [](SphereCollider&) {}, true},
                      LimbChange{"SwitchedOff", [](SphereCollider& s) { s.setEnabled(false); }, false},
                      LimbChange{"SwitchedOffAndOnAgain",
                                 [](SphereCollider& s) {
                                     // Off and on between two steps must amount to no change: the
                                     // hand has to be back in the world when the ball arrives.
                                     s.setEnabled(false);
                                     s.setEnabled(true);
                                 },
                                 true},
                      LimbChange{"MovedAsideByItsCenter", [](SphereCollider& s) { s.setCenter({3, 0, 0}); }, false},
                      LimbChange{"MadeATrigger", [](SphereCollider& s) { s.setTrigger(true); }, false},
                      LimbChange{"HiddenWithItsNode", [](SphereCollider& s) { s.gameObject().setActive(false); },
                                 false}),
    [](const ::testing::TestParamInfo<LimbChange>& info) { return std::string(info.param.name); });
