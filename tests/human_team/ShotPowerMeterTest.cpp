#include "HumanTeamFixture.h"
#include "StopsOfPlay.h"

#include "human_team/ShotPowerBands.h"

using game::Player;
using game::ShotPowerBands;

class ShotPowerMeterTest : public HumanTeamFixture {
protected:
    ShotPowerMeterTest() {
        startScene();
        giveBall(holder);
    }

    std::vector<int> shownSegments() const {
        std::vector<int> shown;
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

TEST_F(ShotPowerMeterTest, HoldingTheShootButtonChargesFivePerGuiPassUpTo4000) {
    player.shotPower = 115;
    player.shootButtonPressed = true;
    // No finger on the screen: two GUI passes a frame, layout and repaint.
    step();
    EXPECT_FLOAT_EQ(player.shotPower, 125);
    EXPECT_EQ(shownSegments(), std::vector<int>{1}) << "from 120";
    EXPECT_FLOAT_EQ(slider.value(), 125);

    step(267);  // to 2795
    EXPECT_EQ(shownSegments(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << "shown segments stay shown";
    step();  // to 2805
    EXPECT_EQ(shownSegments(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "8 and 9 together";
    step(39);  // to 3195
    EXPECT_EQ(shownSegments().size(), 9u);
    step();  // to 3205
    EXPECT_EQ(shownSegments().size(), 10u);

    step(100);
    EXPECT_FLOAT_EQ(player.shotPower, 4000);
    EXPECT_FLOAT_EQ(slider.value(), 4000);
}

TEST_F(ShotPowerMeterTest, LettingGoHidesTheSegmentsAndDrainsPerGuiPassToRest) {
    player.shotPower = 115;
    player.shootButtonPressed = true;
    step(30);
    ASSERT_EQ(shownSegments(), (std::vector<int>{1, 2}));

    player.shootButtonPressed = false;
    step();
    EXPECT_TRUE(shownSegments().empty());
    EXPECT_NEAR(player.shotPower, 415 - 2 * 10.1f, 1e-3f);

    // A finger going down adds a GUI pass to its frame.
    const float before = player.shotPower;
    pressOnThePitch(1);
    step();
    EXPECT_NEAR(player.shotPower, before - 3 * 10.1f, 1e-3f);
    EXPECT_FLOAT_EQ(slider.value(), player.shotPower);
    input.releaseTouch(1);

    step(400);
    EXPECT_GT(player.shotPower, 109.9f - 1e-3f);
    EXPECT_LE(player.shotPower, 120.0f);
}

TEST_F(ShotPowerMeterTest, TheMeterRestsWhileThePlayerIsWithoutTheBall) {
    player.shotPower = 2000;
    player.shootButtonPressed = true;
    putBall({0, 0, 20});
    step(10);
    EXPECT_FLOAT_EQ(player.shotPower, 2000);
    EXPECT_TRUE(shownSegments().empty());
}

TEST_F(ShotPowerMeterTest, TheMeterRestsWhilePlayIsPausedOrOver) {
    for (const StopOfPlay& s : stopsOfPlay()) {
        SCOPED_TRACE(s.name);
        player.shotPower = 2000;
        *s.flag = true;
        step(10);
        EXPECT_FLOAT_EQ(player.shotPower, 2000);
        *s.flag = false;
    }
}
