/*
 * Checks that texts scale with the height of the screen and pictures with its width. Text sizes
 * follow later changes of the screen, while a picture is scaled a single time.
 */
#include "ScoreBarFixture.h"

#include "hud_audio/PictureScaling.h"
#include "hud_audio/TextScaling.h"
#include "platform/gui/ViewportPicture.h"
#include "platform/gui/ViewportText.h"

using game::TextScaling;

// The size is reference × height / 800, cut down to a whole number but at least 1: 20 at 540 gives
// 13.5, so 13, and 1 at 100 gives 0.125, so 1.
TEST(TextScalingSize, TheFontKeepsItsShareOfTheScreensHeightInWholePixels) {
    const struct {
        std::int32_t reference, screenHeight, expected;
    } cases[] = {{20, 800, 20}, {20, 720, 18}, {20, 540, 13}, {20, 480, 12}, {44, 1080, 59}, {1, 100, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(TextScaling::fontSizeFor(c.reference, c.screenHeight), c.expected)
            << c.reference << " at " << c.screenHeight;
}

class ScreenScalingTest : public ScoreBarFixture {};

TEST_F(ScreenScalingTest, TextFollowsTheScreenHeightFromTheFirstFrame) {
    platform::GameObject& o = object("Score");
    auto& text = o.addComponent<platform::ViewportText>();
    o.addComponent<TextScaling>();
    engine.step(0.001f);  // before any physics step
    EXPECT_EQ(text.fontSize(), 18);
    input.setScreenSize(1280, 800);
    stepPastAPhysicsStep();
    EXPECT_EQ(text.fontSize(), 20);
}

TEST_F(ScreenScalingTest, PicturesGrowWithTheScreenWidthOnceKeepingTheirCorner) {
    input.setScreenSize(960, 540);
    platform::GameObject& o = object("Flag");
    auto& picture = o.addComponent<platform::ViewportPicture>();
    picture.setPixelInset({5, -3, 21, 14});
    o.addComponent<game::PictureScaling>();
    // At 960 wide the factor is 2, so 21 × 14 becomes 42 × 28. Scaling again in each of the three
    // frames would end at a width of 168.
    step(3);
    EXPECT_EQ(picture.pixelInset().x, 5);
    EXPECT_EQ(picture.pixelInset().y, -3);
    EXPECT_FLOAT_EQ(picture.pixelInset().width, 42);
    EXPECT_FLOAT_EQ(picture.pixelInset().height, 28);
}
