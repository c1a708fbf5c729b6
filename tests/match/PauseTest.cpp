/*
 * Checks that placing a pause controller in a scene clears a stale pause and restores the time
 * scale, and that toggling the pause flag leaves that scale untouched.
 */
#include "MatchFixture.h"

#include "match/KickOffPlacement.h"
#include "match/PauseController.h"

using game::PauseController;

class PauseTest : public MatchFixture {
protected:
    // The flag is static and outlives the fixture object, so it is reset before and after the
    // test.
    PauseTest() { PauseController::resetToStartOfRun(); }
    ~PauseTest() override { PauseController::resetToStartOfRun(); }
};

TEST_F(PauseTest, AMatchSceneStartsUnpausedAtFullSpeed) {
    // As a pause left them when the scene was quit from the pause panel.
    PauseController::isPaused = true;
    engine.clock().setTimeScale(0);
    game::placePauseController(engine);
    step();
    EXPECT_FALSE(PauseController::isPaused);
    EXPECT_EQ(engine.clock().timeScale(), 1.0f);
}

TEST_F(PauseTest, PauseTogglesTheFlagAndLeavesTheGameSpeedAlone) {
    PauseController& pause = game::placePauseController(engine);
    step();
    pause.pause();
    EXPECT_TRUE(PauseController::isPaused);
    EXPECT_EQ(engine.clock().timeScale(), 1.0f);
    pause.pause();
    EXPECT_FALSE(PauseController::isPaused);
}
