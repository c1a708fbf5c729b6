/*
 * Checks the shot power meter: how fast it charges and drains, which segments it shows, and when
 * it stands still. The fixture starts the scene with one player who already has the ball, because
 * the meter rests without it. Tests set the power and the pressed flag directly on the player
 * instead of touching the button, then step frames and read the power, the segments and the
 * slider.
 */
#include "HumanTeamFixture.h"
#include "StopsOfPlay.h"

#include "human_team/ShotPowerBands.h"

#include <cmath>

using game::Player;
using game::ShotPowerBands;

class ShotPowerMeterTest : public HumanTeamFixture {
protected:
    // The members declared at the end of the class are initialised before this body runs, so the
    // player is already on the pitch when the scene starts.
    ShotPowerMeterTest() {
        startScene();
        giveBall(holder);
    }

    std::vector<int> shownSegments() const {
        std::vector<int> shown;
        // Segments are numbered from 1, and the number is also the index into the array.
        for (int k = 1; k <= Player::shotPowerSegmentCount; ++k)
            if (segments[static_cast<std::size_t>(k)]->activeSelf()) shown.push_back(k);
        return shown;
    }

    Player& player = addPlayer({0, 0, 0});
    platform::GameObject& holder = player.gameObject();
};

TEST_F(ShotPowerMeterTest, EachSegmentLightsInsideItsOpenBand) {
    struct Case {
        int segment;
        float power;
        bool lit;
    };
    // A segment is dark at the exact ends of its band: 1 at 50 and 400, 8 at 2800, 9 at 3200, 10
    // at 4000. The numbers 0 and 11 lie outside the meter and must stay dark.
    const Case cases[] = {
        {1, 50, false},    {1, 50.5f, true},  {1, 399, true},    {1, 400, false}, {2, 400.5f, true},
        {7, 2799, true},   {8, 2800, false},  {8, 2805, true},   {9, 2805, true}, {9, 3200, false},
        {10, 3205, true},  {10, 4000, false}, {0, 200, false},   {11, 3500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "segment " << c.segment << " at " << c.power);
        EXPECT_EQ(ShotPowerBands::lights(c.segment, c.power), c.lit);
    }
}

// The same hold gives the same power at any frame rate, and neither a finger dragged on the
// pitch, which adds a GUI pass to every frame, nor a GUI that draws nothing (headless, without
// Layout and Repaint passes) changes anything.
TEST_F(ShotPowerMeterTest, TheMeterChargesAndDrainsByTheSecondAtAnyFrameRate) {
    struct Case {
        int framesPerSecond;
        bool fingerOnThePitch;
        bool drawn;
    };
    for (const Case c : {Case{20, false, true}, Case{60, false, true}, Case{144, false, true}, Case{60, true, true},
                         Case{144, true, true}, Case{20, false, false}, Case{60, false, false}, Case{144, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.framesPerSecond << " fps" << (c.fingerOnThePitch ? ", dragging" : "")
                                        << (c.drawn ? "" : ", drawing nothing"));
        gui.setDrawn(c.drawn);
        player.shotPower = Player::restingShotPower;
        if (c.fingerOnThePitch) pressOnThePitch(1);
        int dragged = 0;
        const auto hold = [&](float seconds) {
            const int frames = static_cast<int>(std::lround(seconds * static_cast<float>(c.framesPerSecond)));
            for (int i = 0; i < frames; ++i) {
                // The x runs through 600 to 649 and starts again, so the finger moves in each
                // frame and never rests.
                if (c.fingerOnThePitch) input.moveTouch(1, {600.0f + static_cast<float>(++dragged % 50), 500});
                engine.step(1.0f / static_cast<float>(c.framesPerSecond));
            }
        };

        player.shootButtonPressed = true;
        hold(2.5f);
        EXPECT_NEAR(player.shotPower, 120 + 2.5f * 600, 0.5f) << "600 a second";
        EXPECT_EQ(shownSegments(), (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_FLOAT_EQ(slider.value(), player.shotPower);
        // Five more seconds would add 3000 to the 1620 reached so far, well past the 4000 where
        // the meter has to stop.
        hold(5);
        EXPECT_FLOAT_EQ(player.shotPower, Player::fullShotPower) << "it stops at full power";
        EXPECT_EQ(shownSegments().size(), 10u);

        player.shootButtonPressed = false;
        hold(1);
        EXPECT_NEAR(player.shotPower, 4000 - 1212, 0.5f) << "1212 a second";
        EXPECT_TRUE(shownSegments().empty());
        // From 2788 down to 120 takes about 2.2 seconds, so three are enough to reach the resting
        // value and show that it goes no lower.
        hold(3);
        EXPECT_FLOAT_EQ(player.shotPower, Player::restingShotPower) << "it rests at 120";
        if (c.fingerOnThePitch) input.releaseTouch(1);
        step();
    }
}

TEST_F(ShotPowerMeterTest, SegmentsLightOnTheWayUpAndStayLitWhileTheButtonIsHeld) {
    // Each frame adds 10. Starting at 115 keeps the power on values ending in 5, so no frame lands
    // exactly on an end such as 2800 or 3200.
    player.shotPower = 115;
    player.shootButtonPressed = true;
    step();
    EXPECT_FLOAT_EQ(player.shotPower, 125);
    EXPECT_EQ(shownSegments(), std::vector<int>{1}) << "from 120";

    step(267);  // to 2795
    EXPECT_EQ(shownSegments(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << "shown segments stay shown";
    step();  // to 2805
    EXPECT_EQ(shownSegments(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "8 and 9 together";
    step(39);  // to 3195
    EXPECT_EQ(shownSegments().size(), 9u);
    step();  // to 3205
    EXPECT_EQ(shownSegments().size(), 10u);
}

TEST_F(ShotPowerMeterTest, AGameSlowedOrSpedUpLeavesTheFeelOfTheHoldAsItIs) {
    engine.clock().setTimeScale(0.5f);
    player.shotPower = Player::restingShotPower;
    player.shootButtonPressed = true;
    // Sixty frames are one second of real time: 120 + 600 = 720. Charging by the game's halved
    // time would reach only 420.
    step(60);
    EXPECT_NEAR(player.shotPower, 720, 0.5f) << "a second of real time";
    engine.clock().setTimeScale(1);
}

TEST_F(ShotPowerMeterTest, TheMeterRestsWhileThePlayerIsWithoutTheBall) {
    player.shotPower = 2000;
    player.shootButtonPressed = true;
    putBall({0, 0, 20});
    // Ten frames of charging would give 2100 and ten of draining 1798, so an unchanged 2000 rules
    // out both.
    step(10);
    EXPECT_FLOAT_EQ(player.shotPower, 2000);
    EXPECT_TRUE(shownSegments().empty());
}

TEST_F(ShotPowerMeterTest, TheMeterRestsWhilePlayIsPausedOrOver) {
    for (const StopOfPlay& s : stopsOfPlay()) {
        SCOPED_TRACE(s.name);
        player.shotPower = 2000;
        *s.flag = true;
        // The button is not pressed here, so a running meter would drain to 1798. Each flag is
        // cleared again after its case, so the next stop is tested on its own.
        step(10);
        EXPECT_FLOAT_EQ(player.shotPower, 2000);
        *s.flag = false;
    }
}
