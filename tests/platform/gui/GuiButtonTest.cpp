/*
 * Presses simulated fingers on an immediate-mode button and checks when it reports a click and
 * what it draws. The fixture's probe calls the button in each GUI pass it gets and counts the
 * passes that returned true. Tests change a touch on the input, then call step() so that a frame
 * shows the change to the button.
 */
#include "platform/gui/GuiFixture.h"

using namespace platform;

class GuiButtonTest : public GuiFixture {
protected:
    // Near the top of the screen, where touch y (bottom-left) is large.
    const Rect buttonRect{100, 20, 200, 100};
    GuiProbe& probe = engine.createObject("probe").addComponent<GuiProbe>();
    int clicks = 0;
    std::vector<GuiEventType> clickedIn;
    GuiStyle style;

    void SetUp() override {
        probe.drawn = [this](Gui& g) {
            if (g.button(buttonRect, "Shoot", style)) {
                ++clicks;
                clickedIn.push_back(g.currentEventType());
            }
        };
        step();
    }
};

TEST_F(GuiButtonTest, ActsOnAReleaseOfAFingerThatWentDownInside) {
    struct Case {
        const char* what;
        Vec2 down;
        Vec2 up;
        int clicks;
    };
    // The button covers x 100 to 300 and y 20 to 120. The unflipped case guards the y conversion:
    // GUI y 700 becomes touch y 720 - 700 = 20, which would land inside if raw touch positions
    // were compared with the rectangle.
    const Case cases[] = {
        {"down and up inside", {150, 50}, {250, 110}, 1},
        {"down inside, up outside", {150, 50}, {150, 130}, 0},
        {"down outside, up inside", {150, 130}, {150, 50}, 0},
        {"at the touch y of the GUI rectangle, unflipped", {150, 700}, {150, 700}, 0},
        {"on the corner", {100, 20}, {100, 20}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        clickedIn.clear();
        tap(0, c.down, c.up);
        EXPECT_EQ(clicks, c.clicks);
        if (c.clicks) {
            EXPECT_EQ(clickedIn, std::vector<GuiEventType>{GuiEventType::TouchUp});
        }
    }
}

TEST_F(GuiButtonTest, CancelledFingerDoesNotAct) {
    input.pressTouch(0, touchAt({150, 50}));
    step();
    input.cancelTouch(0);
    step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(GuiButtonTest, EachFingerActsOnItsOwnRelease) {
    input.pressTouch(0, touchAt({150, 50}));
    input.pressTouch(1, touchAt({600, 400}));
    step();
    // Finger 1 went down outside, so sliding it to (200, 60) and lifting it there must neither
    // click nor use up the press that finger 0 still holds.
    input.moveTouch(1, touchAt({200, 60}));
    step();
    input.releaseTouch(1);
    step();
    EXPECT_EQ(clicks, 0);
    input.releaseTouch(0);
    step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuiButtonTest, ActiveBackgroundShowsWhileTheFingerIsDownInside) {
    auto normal = texture("normal");
    auto active = texture("active");
    style.normalBackground = normal.get();
    style.activeBackground = active.get();
    // The background is the first command and the caption the second. EXPECT_EQ does not stop the
    // test on a miscount, hence the check for an empty list before indexing.
    auto backgroundNow = [&] {
        EXPECT_EQ(drawn().size(), 2u);
        return drawn().empty() ? nullptr : drawn()[0].texture;
    };

    step();
    EXPECT_EQ(backgroundNow(), normal.get());
    input.pressTouch(0, touchAt({150, 50}));
    step();
    EXPECT_EQ(backgroundNow(), active.get());
    input.moveTouch(0, touchAt({150, 300}));
    step();
    EXPECT_EQ(backgroundNow(), normal.get());
    input.moveTouch(0, touchAt({160, 60}));
    step();
    EXPECT_EQ(backgroundNow(), active.get());
    input.releaseTouch(0);
    step();
    EXPECT_EQ(backgroundNow(), normal.get());
}

TEST_F(GuiButtonTest, PictureButtonDrawsItsPictureOverItsRectangle) {
    auto picture = texture("sprint");
    probe.drawn = [&](Gui& g) {
        if (g.button(buttonRect, picture.get())) ++clicks;
    };
    tap(0, {150, 50}, {150, 50});
    EXPECT_EQ(clicks, 1);
    // This button has no caption, so its picture is the one command of the last frame.
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_EQ(drawn()[0].texture, picture.get());
    EXPECT_EQ(drawn()[0].rect, buttonRect);
}
