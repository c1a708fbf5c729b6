/*
 * Checks when trigger calls are sent, who gets them and what ends a contact. Recorders on the
 * trigger, and in some tests on the other object too, write to the journal; the tests count
 * entries or compare the calls of a single step. A contact gives enter in its first step, stay in
 * the steps after it, and exit in the step that finds it ended by movement or by the collision
 * matrix. An object that is destroyed or hidden, or whose collider is disabled, drops out with no
 * exit.
 */
#include "PhysicsFixture.h"

using namespace platform;

class TriggerTest : public PhysicsTest {
protected:
    // A ball rolling along x at 5 units per second, with no gravity to keep the test to the trigger.
    GameObject& rolling(Vec3 from = {-3, 0.5f, 0}) {
        GameObject& b = ball(from);
        body(b).setUseGravity(false);
        body(b).setVelocity({5, 0, 0});
        return b;
    }

    // A kinematic keeper at (0, 1, 0), heard as "keeper".
    GameObject& keeper() {
        GameObject& keeper = engine.createObject("Keeper");
        keeper.transform().setPosition({0, 1, 0});
        // The keeper has a body but no collider of its own, so what it hears comes from colliders
        // on its children.
        keeper.addComponent<Rigidbody>().setKinematic(true);
        record(keeper, "keeper");
        return keeper;
    }

    // A hand with a gripping trigger, heard as "hand".
    GameObject& hand(Transform* parent) {
        GameObject& hand = engine.createObject("Hand", parent);
        auto& grip = hand.addComponent<SphereCollider>();
        grip.setRadius(0.3f);
        grip.setTrigger(true);
        record(hand, "hand");
        return hand;
    }
};

TEST_F(TriggerTest, ABallRollingThroughSendsEnterOnceStayEachStepAndExitWhenItLeaves) {
    GameObject& goal = triggerBox("Goal", {0, 0.5f, 0}, {2, 2, 2});
    record(goal, "goal");
    GameObject& b = rolling();
    record(b, "ball");
    int enterStep = -1, exitStep = -1;
    for (int i = 0; i < 80; ++i) {  // well past the goal
        const auto calls = stepAndRecord();
        if (countOf(calls, "goal.enter.Ball")) {
            EXPECT_EQ(enterStep, -1) << "entered twice";
            enterStep = i;
            EXPECT_EQ(countOf(calls, "ball.enter.Goal"), 1);
        }
        if (countOf(calls, "goal.exit.Ball")) {
            EXPECT_EQ(exitStep, -1) << "left twice";
            exitStep = i;
            EXPECT_EQ(countOf(calls, "ball.exit.Goal"), 1);
        }
        // Must come after enterStep and exitStep are updated for this step, because the steps of
        // enter and exit may not send a stay as well. With enter at step 17 and exit at 42, stays
        // are due in steps 18 to 41.
        const bool inside = enterStep >= 0 && i > enterStep && (exitStep < 0 || i < exitStep);
        EXPECT_EQ(countOf(calls, "goal.stay.Ball"), inside ? 1 : 0) << "step " << i;
        EXPECT_EQ(countOf(calls, "ball.stay.Goal"), inside ? 1 : 0) << "step " << i;
    }
    // A missing enter or exit leaves -1 behind, which would make the difference below meaningless.
    ASSERT_GE(enterStep, 0);
    ASSERT_GT(exitStep, enterStep);
    // 2.5 units of overlap (box plus ball) at 0.1 units a step.
    EXPECT_NEAR(exitStep - enterStep, 25, 2);
}

TEST_F(TriggerTest, ABallStoppedAHairShortOfTheGoalIsNotInIt) {
    GameObject& goal = triggerBox("Goal", {0, 0.5f, 0}, {2, 2, 2});
    record(goal, "goal");
    GameObject& b = ball({-1.252f, 0.5f, 0});  // its edge 0.002 from the goal's face
    body(b).setUseGravity(false);
    steps(10);
    EXPECT_TRUE(journal.empty());
    // The ball's edge is now at -1.24 + 0.25 = -0.99, just 0.01 past the goal's face at -1. If
    // shapes were tested with a margin around them, the first position would already have counted
    // as touching.
    b.transform().setPosition({-1.24f, 0.5f, 0});
    steps(1);
    EXPECT_EQ(journal, std::vector<std::string>{"goal.enter.Ball"});
}

TEST_F(TriggerTest, DisabledBehavioursOfAnActiveObjectStillHearTheTrigger) {
    GameObject& goal = triggerBox("Goal", {0, 0.5f, 0}, {2, 2, 2});
    // This switches off the recorder, not its object. With about 25 steps from enter to exit, some
    // 24 stays are due, hence the limit of 20 below.
    record(goal, "goal").setEnabled(false);
    rolling();
    steps(80);
    EXPECT_EQ(countOf(journal, "goal.enter.Ball"), 1);
    EXPECT_GT(countOf(journal, "goal.stay.Ball"), 20);
    EXPECT_EQ(countOf(journal, "goal.exit.Ball"), 1);
}

TEST_F(TriggerTest, TheCollisionMatrixKeepsALayerOutOfATrigger) {
    constexpr int goalLayer = 8, ballLayer = 9, otherLayer = 10;
    physics.setLayerCollision(goalLayer, ballLayer, false);
    // Set as (8, 9) and read as (9, 8): the order of the two layers does not matter.
    EXPECT_FALSE(physics.layersCollide(ballLayer, goalLayer));
    GameObject& goal = triggerBox("Goal", {0, 0.5f, 0}, {2, 2, 2});
    goal.getComponent<BoxCollider>()->setLayer(goalLayer);
    record(goal, "goal");
    GameObject& kept = rolling({-3, 0.5f, 0});
    // ball() names both objects Ball; the new names tell their journal entries apart.
    kept.setName("Kept");
    kept.getComponent<SphereCollider>()->setLayer(ballLayer);
    GameObject& let = rolling({-3, 0.5f, 0.5f});
    let.setName("Let");
    let.getComponent<SphereCollider>()->setLayer(otherLayer);
    // Thirty steps of 0.1 bring both balls to x = 0, the middle of the goal, so only the layers
    // can explain the difference.
    steps(30);
    EXPECT_EQ(countOf(journal, "goal.enter.Kept"), 0);
    EXPECT_EQ(countOf(journal, "goal.enter.Let"), 1);
}

TEST_F(TriggerTest, ChangingTheMatrixEndsAndRestartsAContact) {
    GameObject& goal = triggerBox("Goal", {0, 0.5f, 0}, {4, 4, 4});
    record(goal, "goal");
    GameObject& b = ball({0, 0.5f, 0});
    body(b).setUseGravity(false);
    b.getComponent<SphereCollider>()->setLayer(3);
    steps(3);
    // Nothing moves here, so the matrix alone has to end the contact. The exit comes once, in the
    // next step, and allowing the pair again brings a fresh enter rather than a stay.
    physics.setLayerCollision(0, 3, false);
    EXPECT_EQ(stepAndRecord(), std::vector<std::string>{"goal.exit.Ball"});
    EXPECT_TRUE(stepAndRecord().empty());
    physics.setLayerCollision(0, 3, true);
    EXPECT_EQ(stepAndRecord(), std::vector<std::string>{"goal.enter.Ball"});
}

TEST_F(TriggerTest, AKinematicBodyMovedByCodeTriggers) {
    GameObject& line = triggerBox("TouchLine", {0, 1, 0}, {1, 2, 10});
    record(line, "line");
    GameObject& player = engine.createObject("Player");
    player.transform().setPosition({-3, 1, 0});
    player.addComponent<CapsuleCollider>().setRadius(0.3f);
    player.addComponent<Rigidbody>().setKinematic(true);
    // The player goes from x = -3 to 3, right through a box that spans -0.5 to 0.5. No velocity is
    // set; moving the transform is enough.
    for (int i = 0; i < 60; ++i) {
        player.transform().translate({0.1f, 0, 0}, Space::World);
        engine.step(dt);
    }
    EXPECT_EQ(countOf(journal, "line.enter.Player"), 1);
    EXPECT_EQ(countOf(journal, "line.exit.Player"), 1);
}

TEST_F(TriggerTest, StaticCollidersDoNotTrigger) {
    GameObject& zone = triggerBox("Zone", {0, 0, 0}, {4, 4, 4});
    record(zone, "zone");
    // The post and the zone overlap at the origin, but neither has a Rigidbody.
    GameObject& post = engine.createObject("Post");
    post.addComponent<BoxCollider>();
    record(post, "post");
    steps(5);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTest, ATriggerOnABodysChildReportsToTheChildAndTheBody) {
    // A keeper's hand: a trigger on a child of a kinematic keeper.
    GameObject& keeper = this->keeper();
    // Under a keeper at (0, 1, 0) this puts the hand at (1, 1, 0), right on the ball.
    hand(&keeper.transform()).transform().setLocalPosition({1, 0, 0});
    GameObject& b = ball({1, 1, 0});
    body(b).setUseGravity(false);
    steps(2);
    EXPECT_EQ(countOf(journal, "hand.enter.Ball"), 1);
    EXPECT_EQ(countOf(journal, "keeper.enter.Ball"), 1);
    // The hand moves with its keeper: moved away, it lets go of the ball.
    keeper.transform().setPosition({0, 1, 10});
    steps(2);
    EXPECT_EQ(countOf(journal, "hand.exit.Ball"), 1);
}

TEST_F(TriggerTest, ATriggerPutUnderABodyMovesWithItAndReportsToIt) {
    GameObject& keeper = this->keeper();
    GameObject& hand = this->hand(nullptr);
    hand.transform().setPosition({0, 1, 10});
    GameObject& b = ball({1, 1, 0});
    body(b).setUseGravity(false);
    steps(2);
    ASSERT_TRUE(journal.empty());
    // From then on the hand is the keeper's: where the keeper goes, the hand goes, and the
    // keeper hears what the hand touches.
    hand.transform().setParent(&keeper.transform());
    // This relies on setParent keeping the hand's place in the world. The hand is then 10 ahead of
    // the keeper along z, so a keeper at (1, 1, -10) carries it to (1, 1, 0), onto the ball.
    keeper.transform().setPosition({1, 1, -10});
    steps(2);
    EXPECT_EQ(countOf(journal, "hand.enter.Ball"), 1);
    EXPECT_EQ(countOf(journal, "keeper.enter.Ball"), 1);
}

TEST_F(TriggerTest, ADestroyedBallIsGoneWithoutACall) {
    GameObject& goal = triggerBox("Goal", {0, 0.5f, 0}, {4, 4, 4});
    record(goal, "goal");
    GameObject& b = ball({0, 0.5f, 0});
    body(b).setUseGravity(false);
    steps(3);
    // Three steps give one enter and two stays.
    ASSERT_EQ(countOf(journal, "goal.stay.Ball"), 2);
    engine.destroy(b);
    engine.step(dt);  // the destroy takes effect at the end of this frame
    // Cleared only now, because the ball was still there for the step above and may have been
    // heard in it. The reference b must not be used from here on.
    journal.clear();
    steps(5);
    EXPECT_TRUE(journal.empty());
    // A new ball in its place enters afresh.
    ball({0, 0.5f, 0});
    EXPECT_EQ(stepAndRecord(), std::vector<std::string>{"goal.enter.Ball"});
}

TEST_F(TriggerTest, AHiddenBallDropsOutAndEntersAgainWhenShown) {
    GameObject& goal = triggerBox("Goal", {0, 0.5f, 0}, {4, 4, 4});
    record(goal, "goal");
    GameObject& b = ball({0, 0.5f, 0});
    body(b).setUseGravity(false);
    steps(3);
    b.setActive(false);
    journal.clear();
    steps(3);
    EXPECT_TRUE(journal.empty());
    b.setActive(true);
    // Hiding ended the contact for good, so the ball comes back with an enter and not a stay.
    EXPECT_EQ(stepAndRecord(), std::vector<std::string>{"goal.enter.Ball"});
    // A disabled collider counts as gone too.
    b.getComponent<SphereCollider>()->setEnabled(false);
    EXPECT_TRUE(stepAndRecord().empty());
}

TEST_F(TriggerTest, AHiddenTriggerHearsNothing) {
    GameObject& goal = triggerBox("Goal", {0, 0.5f, 0}, {2, 2, 2});
    record(goal, "goal");
    goal.setActive(false);
    rolling();
    // Forty steps take the ball to x = 1, where an active goal would have noticed it.
    steps(40);
    EXPECT_TRUE(journal.empty());
}
