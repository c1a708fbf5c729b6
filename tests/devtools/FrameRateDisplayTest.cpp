/*
 * Steps an engine at chosen frame lengths and compares the rate, the frame time and the drawn text
 * of the display with what those lengths imply. The fixture puts the display into its engine, run
 * feeds it frames, and shownText reads the result back from the Gui's draw list. The meter tests
 * at the end need no engine: they hand frame lengths straight to a meter.
 */
#include "DevtoolsFixture.h"

#include "devtools/FrameRateDisplay.h"
#include "devtools/FrameRateMeter.h"
#include "support/LogCapture.h"

#include <string>

using namespace platform;
using namespace devtools;

class FrameRateDisplayTest : public DevtoolsFixture {
protected:
    FrameRateDisplay& display = engine.createObject("frame rate").addComponent<FrameRateDisplay>();

    // Steps whole frames until their lengths add up to the seconds given. Rounding in the running
    // sum can add a frame, so don't count on an exact number.
    void run(float seconds, float frameSeconds) {
        for (float t = 0; t < seconds; t += frameSeconds) engine.step(frameSeconds);
    }
    std::string shownText() const {
        for (const DrawCommand& c : drawn())
            if (c.kind == DrawKind::Text) return std::string(gui.drawList().textOf(c));
        return {};
    }
};

struct SteadyRate {
    float frameSeconds;
    float gameSpeed;
    const char* text;
};

TEST_F(FrameRateDisplayTest, SteadyFramesReadTheirRateWhateverTheGameSpeed) {
    const SteadyRate cases[] = {
        {1 / 50.f, 0.0f, "50 fps  20.0 ms"},  // paused
        {1 / 50.f, 1.0f, "50 fps  20.0 ms"},
        {1 / 30.f, 0.5f, "30 fps  33.3 ms"},
        {1 / 60.f, 2.0f, "60 fps  16.7 ms"},
    };
    display.setShown(true);
    // One display serves all the cases, so each run must last long enough for the frames of the
    // case before to leave the reading.
    for (const SteadyRate& c : cases) {
        engine.clock().setTimeScale(c.gameSpeed);
        run(1.0f, c.frameSeconds);
        EXPECT_NEAR(display.framesPerSecond(), 1 / c.frameSeconds, 0.05f) << c.text;
        EXPECT_NEAR(display.frameMilliseconds(), 1000 * c.frameSeconds, 0.05f) << c.text;
        EXPECT_EQ(shownText(), c.text);
    }
}

TEST_F(FrameRateDisplayTest, ForgetsFramesOlderThanAWindow) {
    // An average since the start would read about 37 here.
    run(2.0f, 1 / 60.f);
    run(1.2f, 1 / 20.f);
    EXPECT_NEAR(display.framesPerSecond(), 20, 0.05f);
}

TEST_F(FrameRateDisplayTest, SitsTopLeftOnADimPanel) {
    display.setShown(true);
    step();
    ASSERT_EQ(drawn().size(), 2u);
    const DrawCommand& panel = drawn()[0];
    const DrawCommand& text = drawn()[1];
    EXPECT_EQ(panel.kind, DrawKind::Image);
    EXPECT_EQ(panel.texture, nullptr);
    // Strictly between clear and opaque, so the game still shows through the panel.
    EXPECT_GT(panel.color.a, 0.0f);
    EXPECT_LT(panel.color.a, 1.0f);
    EXPECT_EQ(text.rect, panel.rect);
    EXPECT_LT(panel.rect.xMax(), gui.screenWidth() / 4.0f);
    EXPECT_LT(panel.rect.yMax(), gui.screenHeight() / 8.0f);
    EXPECT_GT(panel.rect.x, 0.0f);
    EXPECT_GT(panel.rect.y, 0.0f);
}

TEST(FrameRateMeterTest, ReadsTheFramesSoFarUntilTheFirstWindowCloses) {
    FrameRateMeter meter;
    // With no frames yet both readings are zero, not the result of a division by zero.
    EXPECT_EQ(meter.framesPerSecond(), 0.0f);
    EXPECT_EQ(meter.frameMilliseconds(), 0.0f);
    meter.addFrame(0.1f);
    meter.addFrame(0.1f);
    // The two frames fill only 0.2 s of the half-second window, so the reading comes from the open
    // window: 2 / 0.2 = 10.
    EXPECT_NEAR(meter.framesPerSecond(), 10, 1e-3f);
    EXPECT_NEAR(meter.frameMilliseconds(), 100, 1e-3f);
}

TEST(FrameRateMeterTest, AWindowThatIsNotPositiveIsRefusedAndTheDefaultUsed) {
    for (float window : {0.0f, -1.0f}) {
        LogCapture log;
        FrameRateMeter meter(window);
        EXPECT_TRUE(log.said("not positive")) << window;
        // With the default half second the two quarter-second frames make one window, and the
        // fast frame after them waits for the next; a zero window would read that frame alone.
        meter.addFrame(0.25f);
        meter.addFrame(0.25f);
        meter.addFrame(0.01f);
        // Two frames in 0.5 s make 4; counting the third as well would give 3 / 0.51, about 5.9.
        EXPECT_NEAR(meter.framesPerSecond(), 4, 1e-3f) << window;
    }
}
