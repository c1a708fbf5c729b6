#include "GoalsFixture.h"

#include "ball/BallPlacement.h"
#include "ball/MatchBall.h"
#include "content/scenes/CelebrationPlacement.h"
#include "ball/GoalCelebration.h"
#include "content/scenes/GoalPlacement.h"
#include "ball/GoalNet.h"
#include "ball/NetBallFollower.h"
#include "ball/ComputerGoalTrigger.h"
#include "ball/HumanGoalTrigger.h"
#include "match/MatchScoreDisplay.h"
#include "content/stadium/GoalBuilder.h"
#include "match/ComputerKickOffTaker.h"
#include "match/MatchDialogs.h"
#include "match/HumanKickOff.h"
#include "match/SceneTags.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/MeshRenderer.h"

using platform::Vec3;

// Both goals of the stadium on a flat pitch, the match ball on the centre spot, the sound
// manager, the celebration and two dialogs, all placed as the match scene places them. The
// match has been on for a while and play is live.
class GoalTriggerTest : public GoalsFixture {
protected:
    GoalTriggerTest() {
        game::HumanKickOff::resetToStartOfRun();
        placeManager();
        pitch.transform().setPosition({0, -0.5f, 0});
        pitch.addComponent<platform::BoxCollider>().setSize({200, 1, 200});
        halfTimeDialog.setActive(false);
        matchEndDialog.setActive(false);
        dialogs.halfTimeDialog = &halfTimeDialog;
        dialogs.matchEndDialog = &matchEndDialog;
        goals = game::placeGoals(engine, humansGoal, computersGoal, ball.gameObject(), dialogs);
        runFor(6);
        match().playIsLive = true;
        match().periodIsRunning = true;
    }
    ~GoalTriggerTest() override { game::HumanKickOff::resetToStartOfRun(); }

    // A firm shot along the ground from 10 out; returns the game clock of the frame the
    // ball went in.
    float shootAt(int end) {
        ball.transform().setPosition({end * 45.0f, 0.16f, 0.5f});
        ballBody.setVelocity({end * 20.0f, 0, 0});
        EXPECT_TRUE(stepUntil([] { return !match().playIsLive; }, 1)) << "the shot never went in";
        return now();
    }
    // Straight into the net, as a ball bouncing about in it would come back in.
    float putInto(int end) {
        ball.transform().setPosition({end * 56.0f, 1, 0});
        ballBody.setVelocity(Vec3::zero());
        EXPECT_TRUE(stepUntil([] { return !match().playIsLive; }, 0.2f)) << "the ball never went in";
        return now();
    }
    void takeOut() {
        ball.transform().setPosition({0, 0.16f, 20});
        step(3);
    }
    void runUntil(float time) {
        while (now() < time - 1e-4f) step();
    }
    bool ballIsOnTheSpot() const {
        return Vec3::distance(ball.transform().position(), ball.initialPosition) < 0.05f && ballBody.velocity() == Vec3::zero();
    }
    platform::GameObject& celebratingModel(int index) const {
        return *celebration.celebratingPlayers[static_cast<std::size_t>(index)].get();
    }
    int roars() const { return timesPlayed("roar"); }

    platform::GameObject& pitch = engine.createObject("Pitch");
    game::MatchBall& ball = game::placeBall(engine);
    platform::Rigidbody& ballBody = *ball.gameObject().getComponent<platform::Rigidbody>();
    content::GoalParts humansGoal = content::GoalBuilder::build(engine, nullptr, -1);
    content::GoalParts computersGoal = content::GoalBuilder::build(engine, nullptr, 1);
    platform::Camera& matchCamera = engine.createObject(game::ObjectNames::mainCamera).addComponent<platform::Camera>();
    game::GoalCelebration& celebration = game::placeCelebration(engine, &matchCamera);
    platform::GameObject& halfTimeDialog = engine.createObject("HalfTimeDialog");
    platform::GameObject& matchEndDialog = engine.createObject("MatchEndDialog");
    game::MatchDialogs dialogs;
    game::PlacedGoals goals;
};

// Stands in the computer's striker for the goal restart: counts its kick-off passes.
struct CountingKickOffTaker : platform::Behaviour, game::ComputerKickOffTaker {
    int passes = 0;
    void playKickOffPass() override { ++passes; }
    void setKickOffHome(platform::Vec3) override {}
};

namespace {
struct CountingScoreDisplay : game::MatchScoreDisplay {
    int refreshes = 0;
    void refreshTeamsAndScore() override { ++refreshes; }
};
}  // namespace

TEST_F(GoalTriggerTest, AGoalByTheHumanCountsAtOnePointTwoAndTheComputerKicksOffAtEightPointTwo) {
    auto& striker = engine.createObject(game::ObjectNames::computerPlayer).addComponent<CountingKickOffTaker>();
    goals.opponentGoalTrigger->kickOffTaker = &striker;
    CountingScoreDisplay display;
    goals.opponentGoalTrigger->buttonActions = &display;
    ASSERT_TRUE(game::HumanKickOff::humanKicksOff);
    const float t = shootAt(1);
    EXPECT_FALSE(match().periodIsRunning);
    ASSERT_TRUE(goals.computerGoalCamera->activeSelf());
    EXPECT_FLOAT_EQ(goals.computerGoalCamera->getComponent<platform::Camera>()->fieldOfView(), 30);

    ASSERT_TRUE(stepUntil([&] { return roars() == 1; }, 0.5f));
    EXPECT_NEAR(now() - t, 0.2f, 2 * frame);

    runUntil(t + 1.15f);
    EXPECT_EQ(match().playerTeamGoals, 0);
    EXPECT_EQ(display.refreshes, 0);
    // The shot ended in the net.
    EXPECT_LT(ball.transform().position().x, 55 + 2.1f);
    ASSERT_TRUE(stepUntil([] { return match().playerTeamGoals == 1; }, 0.2f));
    EXPECT_NEAR(now() - t, 1.2f, 2 * frame);
    EXPECT_EQ(display.refreshes, 1) << "the panels show the new score";
    EXPECT_FALSE(goals.computerGoalCamera->activeSelf());
    EXPECT_TRUE(celebratingModel(0).activeSelf());
    EXPECT_FALSE(celebratingModel(1).activeSelf());
    EXPECT_TRUE(ballIsOnTheSpot());
    EXPECT_FALSE(ball.isKicked);
    EXPECT_FALSE(game::HumanKickOff::humanKicksOff);
    EXPECT_EQ(match().opponentTeamGoals, 0);

    runUntil(t + 8.15f);
    EXPECT_FALSE(match().playIsLive);
    EXPECT_FALSE(match().periodIsRunning);
    ASSERT_TRUE(stepUntil([] { return match().playIsLive; }, 0.2f));
    EXPECT_NEAR(now() - t, 8.2f, 3 * frame);
    EXPECT_TRUE(match().periodIsRunning);
    EXPECT_EQ(match().playerTeamGoals, 1);
    EXPECT_EQ(striker.passes, 1) << "the striker kicks off as play goes live";
}

TEST_F(GoalTriggerTest, AHalfThatEndsBeforeTheKickOffLeavesPlayStopped) {
    for (platform::GameObject* dialog : {&halfTimeDialog, &matchEndDialog}) {
        const float t = putInto(1);
        takeOut();
        runUntil(t + 5);
        dialog->setActive(true);
        runUntil(t + 9);
        EXPECT_FALSE(match().playIsLive) << dialog->name();
        EXPECT_FALSE(match().periodIsRunning) << dialog->name();
        dialog->setActive(false);
        match().playIsLive = true;
    }
    EXPECT_EQ(match().playerTeamGoals, 2);
}

// A second entry of the computer's goal counts as another goal only if it is counted more
// than a second after the first, and came after the first had counted (at 1.2): one that came
// while the first was being counted is the same goal, although its own count comes later. A refused count changes nothing: it leaves the goal camera
// as it finds it and restarts nothing, so the striker kicks off once.
class ComputersGoalGuard : public GoalTriggerTest, public ::testing::WithParamInterface<std::pair<float, int>> {};

TEST_P(ComputersGoalGuard, CountsASecondEntryOnlyMoreThanASecondLater) {
    const auto [gap, goalsCounted] = GetParam();
    auto& striker = engine.createObject(game::ObjectNames::computerPlayer).addComponent<CountingKickOffTaker>();
    goals.opponentGoalTrigger->kickOffTaker = &striker;
    const float t = putInto(1);
    takeOut();
    runUntil(t + gap);
    const float second = putInto(1);
    takeOut();
    // Up on the screen when the second count comes, whatever put it there.
    runUntil(second + 1.1f);
    goals.computerGoalCamera->setActive(true);
    runUntil(second + 1.3f);
    EXPECT_EQ(match().playerTeamGoals, goalsCounted);
    EXPECT_EQ(goals.computerGoalCamera->activeSelf(), goalsCounted == 1) << "a counted goal takes the camera down";
    EXPECT_EQ(roars(), 2);

    runUntil(second + 8.5f);
    EXPECT_EQ(striker.passes, goalsCounted);
    EXPECT_TRUE(match().playIsLive);
}

INSTANTIATE_TEST_SUITE_P(Gaps, ComputersGoalGuard,
                         ::testing::Values(std::pair{0.5f, 1}, std::pair{0.9f, 1}, std::pair{1.1f, 1},
                                           std::pair{1.5f, 2}));

TEST_F(GoalTriggerTest, AGoalByTheComputerCountsAtOneAndWakesTheHumansKickOffTaker) {
    platform::GameObject& taker = engine.createObject("KickOffTaker");
    auto& kickOff = taker.addComponent<game::HumanKickOff>();
    kickOff.setEnabled(false);
    goals.playerGoalTrigger->kickOffTakerObject = taker;
    CountingScoreDisplay display;
    goals.playerGoalTrigger->buttonActions = &display;
    game::HumanKickOff::humanKicksOff = false;
    const float t = shootAt(-1);
    EXPECT_FALSE(match().periodIsRunning);
    EXPECT_EQ(roars(), 1);
    ASSERT_TRUE(goals.humanGoalCamera->activeSelf());
    EXPECT_FLOAT_EQ(goals.humanGoalCamera->getComponent<platform::FollowCamera>()->distance(), 15);
    EXPECT_FLOAT_EQ(goals.humanGoalCamera->getComponent<platform::Camera>()->fieldOfView(), 25);

    ASSERT_TRUE(stepUntil([] { return match().opponentTeamGoals == 1; }, 1.2f));
    EXPECT_NEAR(now() - t, 1.0f, 2 * frame);
    EXPECT_EQ(display.refreshes, 1) << "the panels show the new score";
    EXPECT_FALSE(goals.humanGoalCamera->activeSelf());
    EXPECT_TRUE(celebratingModel(1).activeSelf());
    EXPECT_FALSE(celebratingModel(0).activeSelf());
    EXPECT_TRUE(ballIsOnTheSpot());
    EXPECT_EQ(match().playerTeamGoals, 0);
    EXPECT_TRUE(game::HumanKickOff::humanKicksOff);
    EXPECT_TRUE(kickOff.enabled());
}

TEST_F(GoalTriggerTest, AfterAGoalByTheComputerPlayWaitsForTheHumansKickOff) {
    shootAt(-1);
    // Nobody presses the kick-off button, so play stays stopped.
    runFor(10);
    EXPECT_EQ(match().opponentTeamGoals, 1);
    EXPECT_FALSE(match().playIsLive);
    EXPECT_FALSE(match().periodIsRunning);
}

// A ball that comes back into the human's goal within 5 seconds of a counted goal is the
// same goal; later it is another goal. The camera stays on an entry that came after the
// count and did not count.
struct HumansGoalEntries {
    float gap;
    int goalsCounted;
    bool cameraStaysOn;
};

class HumansGoalGuard : public GoalTriggerTest, public ::testing::WithParamInterface<HumansGoalEntries> {};

TEST_P(HumansGoalGuard, CountsASecondEntryOnlyMoreThanFiveSecondsLater) {
    const auto [gap, goalsCounted, cameraStaysOn] = GetParam();
    const float t = putInto(-1);
    takeOut();
    runUntil(t + gap);
    putInto(-1);
    takeOut();
    runFor(1.5f);
    EXPECT_EQ(match().opponentTeamGoals, goalsCounted);
    EXPECT_EQ(goals.humanGoalCamera->activeSelf(), cameraStaysOn);
}

INSTANTIATE_TEST_SUITE_P(Gaps, HumansGoalGuard,
                         ::testing::Values(HumansGoalEntries{0.5f, 1, false}, HumansGoalEntries{4.0f, 1, true},
                                           HumansGoalEntries{6.5f, 2, false}));

TEST_F(GoalTriggerTest, OnlyTheMatchBallScores) {
    platform::GameObject& keeper = engine.createObject("Goalkeeper");
    keeper.setTag(game::SceneTags::humanPlayer);
    keeper.transform().setPosition({56, 1, 0});
    keeper.addComponent<platform::CapsuleCollider>();
    keeper.addComponent<platform::Rigidbody>().setKinematic(true);
    // Tagged like the ball, but not on the ball's layer.
    kinematicBody("Stray", game::SceneTags::matchBall, {-56, 1, 0});
    runFor(2);
    EXPECT_TRUE(match().playIsLive);
    EXPECT_EQ(match().playerTeamGoals + match().opponentTeamGoals, 0);
    EXPECT_FALSE(goals.computerGoalCamera->activeSelf());
}

TEST_F(GoalTriggerTest, TheNetBulgesRoundTheBallWhileTheMatchBallKeepsItsDrag) {
    const float ballDrag = ballBody.drag();
    ball.transform().setPosition({55.0f + 1.3f, 0.5f, 1});
    ballBody.setVelocity(Vec3::zero());
    step(5);
    int bulging = 0;
    for (game::GoalNet* net : goals.nets)
        bulging += net->netRenderer->mesh()->vertices() != net->restVertices;
    EXPECT_GT(bulging, 0);
    EXPECT_FLOAT_EQ(goals.netBall->gameObject().getComponent<platform::Rigidbody>()->drag(),
                    game::GoalNet::dragInTheNet);
    EXPECT_FLOAT_EQ(ballBody.drag(), ballDrag);
    // Only the computer's nets: the human's are 110 away.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(goals.nets[i]->netRenderer->mesh()->vertices(), goals.nets[i]->restVertices);
}
