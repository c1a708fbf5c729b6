/*
 * Checks which GUI passes a frame runs, what a behaviour can do in them, and what calls made
 * between frames do. A test queues touches, runs a step and reads the probe's journal or the draw
 * list. Fingers stay down across steps, so later expectations depend on what earlier lines pressed
 * and lifted.
 */
#include "platform/gui/GuiFixture.h"
#include "support/LogCapture.h"

using namespace platform;

class GuiPassTest : public GuiFixture {
protected:
    GuiProbe& probe = engine.createObject("probe").addComponent<GuiProbe>();

    std::vector<GuiEventType> passesOfNextFrame() {
        // Drops what earlier steps journalled, so the result holds the passes of this one frame.
        probe.passes.clear();
        step();
        std::vector<GuiEventType> types;
        for (const GuiEvent& e : probe.passes) types.push_back(e.type);
        return types;
    }
};

TEST_F(GuiPassTest, EachFrameRunsLayoutThenOnePassPerTouchEventThenRepaint) {
    using T = GuiEventType;
    step();  // the probe starts
    EXPECT_EQ(passesOfNextFrame(), (std::vector<T>{T::Layout, T::Repaint}));

    input.pressTouch(0, {10, 10});
    input.pressTouch(1, {20, 20});
    EXPECT_EQ(passesOfNextFrame(), (std::vector<T>{T::Layout, T::TouchDown, T::TouchDown, T::Repaint}));

    EXPECT_EQ(passesOfNextFrame(), (std::vector<T>{T::Layout, T::Repaint}));

    // Finger 0's two moves within a frame arrive as a single TouchMove, while finger 1's release
    // gets a pass of its own.
    input.moveTouch(0, {15, 10});
    input.moveTouch(0, {18, 10});
    input.releaseTouch(1);
    EXPECT_EQ(passesOfNextFrame(), (std::vector<T>{T::Layout, T::TouchMove, T::TouchUp, T::Repaint}));

    // Finger 1 is already up, so cancelling gives one TouchCancel, for finger 0.
    input.cancelAllTouches();
    EXPECT_EQ(passesOfNextFrame(), (std::vector<T>{T::Layout, T::TouchCancel, T::Repaint}));
    EXPECT_EQ(gui.currentEventType(), T::None);
}

// Headless, nothing reads what Layout and Repaint would draw; buttons still click in touch passes.
TEST_F(GuiPassTest, WhereNothingIsDrawnOnlyTheTouchPassesRun) {
    using T = GuiEventType;
    gui.setDrawn(false);
    bool clicked = false;
    probe.drawn = [&](Gui& g) {
        g.label({0, 0, 100, 20}, "1st Half");
        // Once clicked is set, || skips the button call, so a later pass cannot erase the click.
        clicked = clicked || g.button({0, 0, 100, 100}, "Pass");
    };
    step();  // the probe starts
    EXPECT_TRUE(passesOfNextFrame().empty());

    input.pressTouch(0, touchAt({10, 10}));
    EXPECT_EQ(passesOfNextFrame(), (std::vector<T>{T::TouchDown}));
    EXPECT_TRUE(passesOfNextFrame().empty());
    input.releaseTouch(0);
    EXPECT_EQ(passesOfNextFrame(), (std::vector<T>{T::TouchUp}));
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(gui.currentEventType(), T::None);
}

TEST_F(GuiPassTest, TouchPassesCarryTheFingerInGuiCoordinates) {
    step();
    input.pressTouch(4, {100, 700});
    probe.passes.clear();
    step();
    ASSERT_EQ(probe.passes.size(), 3u);
    // Index 0 is Layout and 2 is Repaint. Touch y 700 counts from the bottom, so the GUI y is 720
    // - 700 = 20.
    EXPECT_EQ(probe.passes[1].fingerId, 4);
    EXPECT_EQ(probe.passes[1].position, Vec2(100, 20));
    EXPECT_EQ(gui.screenWidth(), 1280);
    EXPECT_EQ(gui.screenHeight(), 720);
}

TEST_F(GuiPassTest, OnlyTheRepaintPassDraws) {
    auto picture = texture("picture");
    probe.drawn = [&](Gui& g) {
        g.label({0, 0, 100, 20}, "1st Half");
        g.drawTexture({0, 20, 50, 50}, picture.get());
        g.drawTexture({0, 20, 50, 50}, nullptr);
        g.label({0, 0, 100, 20}, "");
    };
    input.pressTouch(0, {10, 10});
    step();
    // The null texture and the empty label add no command, which leaves two of the four calls, in
    // call order.
    ASSERT_EQ(drawn().size(), 2u);
    EXPECT_EQ(drawn()[0].kind, DrawKind::Text);
    EXPECT_EQ(gui.drawList().textOf(drawn()[0]), "1st Half");
    EXPECT_EQ(drawn()[1].texture, picture.get());
    EXPECT_EQ(drawn()[1].rect, Rect(0, 20, 50, 50));
}

TEST_F(GuiPassTest, CallsOutsideAPassAreIgnoredWithOneWarning) {
    LogCapture log;
    // Two different calls outside a pass share one warning, and the step after them shows that
    // neither is kept for the next frame.
    EXPECT_FALSE(gui.button({0, 0, 1280, 720}, "Play"));
    gui.label({0, 0, 10, 10}, "x");
    step();
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.said("outside onGUI"));
}
