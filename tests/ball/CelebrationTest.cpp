#include "GoalsFixture.h"

#include "ball/CPlayerScript.h"
#include "content/scenes/CelebrationPlacement.h"
#include "ball/GoalCeleberationManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/Camera.h"
#include "support/LogCapture.h"

using game::GoalCeleberationManager;
using platform::Vec3;

// The match scene's celebration stage and a match camera, started.
class CelebrationTest : public GoalsFixture {
protected:
    CelebrationTest() {
        matchCamera.setEnabled(true);
        step();
    }

    platform::GameObject& model(int index) const { return *manager.players[static_cast<std::size_t>(index)].get(); }
    bool celebrationViewIsOn() const {
        return ownCamera.enabled() && !matchCamera.enabled();
    }
    bool matchViewIsOn() const { return !ownCamera.enabled() && matchCamera.enabled(); }

    platform::Camera& matchCamera = engine.createObject("Main Camera").addComponent<platform::Camera>();
    GoalCeleberationManager& manager = game::placeCelebration(engine, &matchCamera);
    platform::Camera& ownCamera = *manager.gameObject().getComponent<platform::Camera>();
};

TEST_F(CelebrationTest, TheSceneStartsWithTheModelsHiddenAndTheMatchView) {
    ASSERT_EQ(manager.players.size(), 2u);
    EXPECT_FALSE(model(0).activeSelf());
    EXPECT_FALSE(model(1).activeSelf());
    EXPECT_TRUE(matchViewIsOn());
    EXPECT_EQ(GoalCeleberationManager::manager, &manager);
}

TEST_F(CelebrationTest, AGoalByTheHumanShowsModelZeroRunningForTwoAndAHalfSeconds) {
    platform::GameObject& scorer = model(0);
    const Vec3 start = scorer.transform().position();
    const Vec3 facing = scorer.transform().forward();
    const float began = now();
    GoalCeleberationManager::PlayCeleberation(0);
    EXPECT_TRUE(scorer.activeSelf());
    EXPECT_FALSE(model(1).activeSelf());
    EXPECT_TRUE(celebrationViewIsOn());

    auto& clips = *scorer.getComponent<platform::ClipPlayer>();
    const float runLength = clips.state(game::CPlayerScript::runClip)->length();
    float ranFor = 0;
    Vec3 farthest = start;
    while (now() < began + 2.45f) {
        step();
        ASSERT_TRUE(scorer.activeSelf()) << "at " << now() - began;
        ASSERT_TRUE(celebrationViewIsOn());
        if (scorer.transform().position() != farthest) ranFor = now() - began;
        farthest = scorer.transform().position();
    }
    // Along its own facing, at 4 a second, for the first 90 % of the run clip.
    const Vec3 run = farthest - start;
    expectNear(run.normalized(), facing, 1e-4f);
    EXPECT_NEAR(run.magnitude(), 4 * 0.9f * runLength, 4 * 2 * frame);
    EXPECT_NEAR(ranFor, 0.9f * runLength, 2 * frame);
    EXPECT_TRUE(clips.isPlaying());

    ASSERT_TRUE(stepUntil([&] { return !scorer.activeSelf(); }, 0.1f));
    EXPECT_NEAR(now() - began, GoalCeleberationManager::celebrationSeconds, frame);
    EXPECT_EQ(scorer.transform().position(), start);
    EXPECT_FALSE(clips.isPlaying());
    EXPECT_TRUE(matchViewIsOn());
}

TEST_F(CelebrationTest, AGoalByTheComputerShowsModelOne) {
    GoalCeleberationManager::PlayCeleberation(1);
    EXPECT_TRUE(model(1).activeSelf());
    EXPECT_FALSE(model(0).activeSelf());
    EXPECT_EQ(manager.globlePlayerIndex, 1);
    runFor(2.6f);
    EXPECT_FALSE(model(1).activeSelf());
    EXPECT_TRUE(matchViewIsOn());
}

TEST_F(CelebrationTest, ASecondCelebrationTakesOverAndTheFirstModelStaysUp) {
    GoalCeleberationManager::PlayCeleberation(0);
    runFor(1);
    GoalCeleberationManager::PlayCeleberation(1);
    runFor(1.6f);  // the first celebration's end has come
    EXPECT_FALSE(model(1).activeSelf());
    EXPECT_TRUE(model(0).activeSelf());
    EXPECT_TRUE(matchViewIsOn());
}

TEST_F(CelebrationTest, AnUnknownCelebrationIsRefusedWithALogLine) {
    LogCapture log{platform::LogLevel::Warning};
    GoalCeleberationManager::PlayCeleberation(2);
    EXPECT_TRUE(log.said("celebration 2"));
    EXPECT_FALSE(model(0).activeSelf());
    EXPECT_FALSE(model(1).activeSelf());
    EXPECT_TRUE(matchViewIsOn());
}

TEST_F(CelebrationTest, WithTheSceneGoneThereIsNoManagerToCelebrate) {
    engine.destroy(manager.gameObject());
    step();
    EXPECT_EQ(GoalCeleberationManager::manager, nullptr);
    GoalCeleberationManager::PlayCeleberation(0);  // nothing to reach, nothing to break
    EXPECT_TRUE(matchCamera.enabled());
}
