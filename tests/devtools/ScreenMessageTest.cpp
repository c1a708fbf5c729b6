/*
 * Shows messages through the component, steps frames and reads the text back from the draw list.
 * The checks cover how long a message stays, what a newer one does to it, and where its panel
 * sits.
 */
#include "DevtoolsFixture.h"

#include "devtools/ScreenMessage.h"

#include <string>

using namespace platform;
using namespace devtools;

class ScreenMessageTest : public DevtoolsFixture {
protected:
    ScreenMessage& message = engine.createObject("message").addComponent<ScreenMessage>();

    std::string shownText() const {
        for (const DrawCommand& c : drawn())
            if (c.kind == DrawKind::Text) return std::string(gui.drawList().textOf(c));
        return {};
    }
    // Adding 0.5 rounds to the nearest frame: 3.9 s is 234 frames, and a product just below that
    // must not be cut to 233.
    void runFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) step();
    }
};

// Four seconds of real time, paused game or not; a newer message takes the place of the last.
TEST_F(ScreenMessageTest, ShowsForAFewSecondsOfRealTime) {
    for (const float gameSpeed : {1.0f, 0.0f}) {
        SCOPED_TRACE(gameSpeed);
        engine.clock().setTimeScale(gameSpeed);
        step();
        EXPECT_EQ(shownText(), "");
        message.show("screenshot saved to /tmp/a.png");
        runFor(3.9f);
        EXPECT_EQ(shownText(), "screenshot saved to /tmp/a.png");
        // The first message has 0.1 s left here. The new one must start its own four seconds: it
        // still shows after 3.9 s and is gone after 4.1 s.
        message.show("screenshot saved to /tmp/b.png");
        runFor(3.9f);
        EXPECT_EQ(shownText(), "screenshot saved to /tmp/b.png");
        runFor(0.2f);
        EXPECT_FALSE(message.showing());
        EXPECT_EQ(shownText(), "");
    }
}

TEST_F(ScreenMessageTest, SitsAtTheBottomBetweenTheJoystickAndTheButtons) {
    message.show("where it went");
    step();
    ASSERT_EQ(drawn().size(), 2u) << "a panel and its text";
    const Rect panel = drawn()[0].rect;
    EXPECT_NEAR(panel.center().x, 640, 1e-3f);
    EXPECT_GT(panel.y, 720 / 2.0f);
    EXPECT_LT(panel.yMax(), 720.0f);
    EXPECT_GE(panel.x, 1280 * 0.2f - 1e-3f);
    EXPECT_LE(panel.xMax(), 1280 * 0.8f + 1e-3f);
}
