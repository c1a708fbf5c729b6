/*
 * Checks the show after a goal. The static celebrate reaches the scene's GoalCelebration through
 * its instance pointer, brings up the model of the scoring side and swaps the match camera for the
 * celebration's own. When the time is over, the model is hidden and the match camera comes back.
 * The tests step the engine through this and watch the models, the clips and both cameras.
 */
#include "GoalsFixture.h"

#include "ball/CelebratingPlayer.h"
#include "content/scenes/CelebrationPlacement.h"
#include "ball/GoalCelebration.h"
#include "match/SceneTags.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/Camera.h"
#include "support/LogCapture.h"

using game::GoalCelebration;
using platform::Vec3;

// The match scene's celebration stage and a match camera, started.
class CelebrationTest : public GoalsFixture {
protected:
    CelebrationTest() {
        matchCamera.setEnabled(true);
        // One frame lets the stage start before a test looks at it.
        step();
    }

    platform::GameObject& model(int index) const { return *celebration.celebratingPlayers[static_cast<std::size_t>(index)].get(); }
    bool celebrationViewIsOn() const {
        return ownCamera.enabled() && !matchCamera.enabled();
    }
    bool matchViewIsOn() const { return !ownCamera.enabled() && matchCamera.enabled(); }

    // The order of these three members matters: the celebration is handed the match camera's
    // address, and the third is looked up on the celebration's object.
    platform::Camera& matchCamera = engine.createObject(game::ObjectNames::mainCamera).addComponent<platform::Camera>();
    GoalCelebration& celebration = game::placeCelebration(engine, &matchCamera);
    platform::Camera& ownCamera = *celebration.gameObject().getComponent<platform::Camera>();
};

TEST_F(CelebrationTest, TheSceneStartsWithTheModelsHiddenAndTheMatchView) {
    ASSERT_EQ(celebration.celebratingPlayers.size(), 2u);
    EXPECT_FALSE(model(0).activeSelf());
    EXPECT_FALSE(model(1).activeSelf());
    EXPECT_TRUE(matchViewIsOn());
    EXPECT_EQ(GoalCelebration::instance, &celebration);
}

TEST_F(CelebrationTest, AGoalByTheHumanShowsModelZeroRunningForTwoAndAHalfSeconds) {
    platform::GameObject& scorer = model(0);
    const Vec3 start = scorer.transform().position();
    const Vec3 facing = scorer.transform().forward();
    const float began = now();
    GoalCelebration::celebrate(0);
    EXPECT_TRUE(scorer.activeSelf());
    EXPECT_FALSE(model(1).activeSelf());
    EXPECT_TRUE(celebrationViewIsOn());

    auto& clips = *scorer.getComponent<platform::ClipPlayer>();
    const float runLength = clips.state(game::CelebratingPlayer::runClip)->length();
    float ranFor = 0;
    Vec3 farthest = start;
    // Stops just short of the end at 2.5, so model and view must hold on every frame up to here.
    while (now() < began + 2.45f) {
        step();
        ASSERT_TRUE(scorer.activeSelf()) << "at " << now() - began;
        ASSERT_TRUE(celebrationViewIsOn());
        // Updated on each frame that moved the model, so after the loop it holds the time of the
        // last movement.
        if (scorer.transform().position() != farthest) ranFor = now() - began;
        farthest = scorer.transform().position();
    }
    // Along its own facing, at 4 a second, for the first 90 % of the run clip.
    const Vec3 run = farthest - start;
    expectNear(run.normalized(), facing, 1e-4f);
    // Speed 4 times the running time, give or take the distance covered in two frames.
    EXPECT_NEAR(run.magnitude(), 4 * 0.9f * runLength, 4 * 2 * frame);
    EXPECT_NEAR(ranFor, 0.9f * runLength, 2 * frame);
    // The model has stopped running by now, but its clip player is still busy until the
    // celebration ends.
    EXPECT_TRUE(clips.isPlaying());

    ASSERT_TRUE(stepUntil([&] { return !scorer.activeSelf(); }, 0.1f));
    EXPECT_NEAR(now() - began, GoalCelebration::celebrationSeconds, frame);
    // The model is put back where it began, so the next run starts from the same place.
    EXPECT_EQ(scorer.transform().position(), start);
    EXPECT_FALSE(clips.isPlaying());
    EXPECT_TRUE(matchViewIsOn());
}

TEST_F(CelebrationTest, AGoalByTheComputerShowsModelOne) {
    GoalCelebration::celebrate(1);
    EXPECT_TRUE(model(1).activeSelf());
    EXPECT_FALSE(model(0).activeSelf());
    EXPECT_EQ(celebration.celebratingSide, 1);
    runFor(2.6f);
    EXPECT_FALSE(model(1).activeSelf());
    EXPECT_TRUE(matchViewIsOn());
}

TEST_F(CelebrationTest, ASecondCelebrationTakesOverAndTheFirstModelStaysUp) {
    GoalCelebration::celebrate(0);
    runFor(1);
    GoalCelebration::celebrate(1);
    // The first celebration began at 0 and the second at 1, so this is 2.6. The end due at 2.5 has
    // hidden model 1, the side celebrating by then, after only about 1.5. Model 0 is no longer the
    // current one and is left up.
    runFor(1.6f);  // the first celebration's end has come
    EXPECT_FALSE(model(1).activeSelf());
    EXPECT_TRUE(model(0).activeSelf());
    EXPECT_TRUE(matchViewIsOn());
}

TEST_F(CelebrationTest, AnUnknownCelebrationIsRefusedWithALogLine) {
    LogCapture log{platform::LogLevel::Warning};
    // There are two models, 0 and 1. The refusal comes before either model or camera is changed.
    GoalCelebration::celebrate(2);
    EXPECT_TRUE(log.said("celebration 2"));
    EXPECT_FALSE(model(0).activeSelf());
    EXPECT_FALSE(model(1).activeSelf());
    EXPECT_TRUE(matchViewIsOn());
}

TEST_F(CelebrationTest, WithTheSceneGoneThereIsNoManagerToCelebrate) {
    engine.destroy(celebration.gameObject());
    // The frame lets the removal take effect, after which the instance pointer is expected to be
    // null.
    step();
    EXPECT_EQ(GoalCelebration::instance, nullptr);
    GoalCelebration::celebrate(0);  // nothing to reach, nothing to break
    EXPECT_TRUE(matchCamera.enabled());
}
