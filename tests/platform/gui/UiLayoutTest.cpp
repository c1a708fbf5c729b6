/*
 * Builds canvases with images, text and sliders in a running engine, steps a frame and compares
 * the draw list with values worked out by hand. A test changes components or the screen first,
 * then calls step(), and reads drawn() after that, since the list shows the state as of the last
 * step. Positions in the list are screen pixels with y growing downwards. Setters that clamp or
 * refuse a value are read back directly, with a log capture alive where a message is expected.
 */
#include "platform/gui/GuiFixture.h"
#include "platform/gui/UiCanvas.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRect.h"
#include "platform/gui/UiSlider.h"
#include "platform/gui/UiText.h"
#include "support/LogCapture.h"

using namespace platform;

// The canvas is a member, so a fresh one exists before the body of a test runs and elements can be
// hung under it at once.
class UiLayoutTest : public GuiFixture {
protected:
    // Must stay declared before canvas, whose initialiser uses this object; members are built in
    // the order of their declaration.
    GameObject& canvasObject = engine.createObject("Canvas");
    UiCanvas& canvas = canvasObject.addComponent<UiCanvas>();

    // Makes an object with a UiRect and hands back the object, so the caller can add what is to be
    // drawn. Without a parent it goes directly under the canvas. Anchors are fractions of the
    // parent's rectangle, and offsets are reference units added to the anchored corners.
    GameObject& element(const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax,
                        GameObject* parent = nullptr) {
        GameObject& o = engine.createObject(name, &(parent ? *parent : canvasObject).transform());
        auto& rect = o.addComponent<UiRect>();
        rect.setAnchors(anchorMin, anchorMax);
        rect.setOffsets(offsetMin, offsetMax);
        return o;
    }

    // Compares within a thousandth of a pixel, because scaled edges come out of float arithmetic.
    static void expectRect(Rect actual, Rect expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.width, expected.width, 1e-3f);
        EXPECT_NEAR(actual.height, expected.height, 1e-3f);
    }
};

TEST_F(UiLayoutTest, ReferenceRectanglesFollowTheScreenSize) {
    // In a 1280 x 720 reference: a 200 x 80 button 20 from the bottom-right corner, and a
    // bar stretched across the top with 10 of margin at each side.
    struct Case {
        const char* what;
        int width, height;
        float match;
        Rect pinned;
        Rect stretched;
    };
    // Scale is 1.5 at 1920 x 1080, so the pinned left edge is 1920 - 220 * 1.5 = 1590. Match 1
    // takes the height alone: 720 / 720 leaves the sizes as they are and just moves the right
    // edge. Match 0 takes the width alone: 800 / 1280 = 0.625, which gives 800 - 137.5 = 662.5 and
    // a width of 125.
    const Case cases[] = {
        {"the reference screen", 1280, 720, 0.5f, {1060, 620, 200, 80}, {10, 0, 1260, 50}},
        {"one and a half times larger", 1920, 1080, 0.5f, {1590, 930, 300, 120}, {15, 0, 1890, 75}},
        {"wider, scaled by height", 1600, 720, 1.0f, {1380, 620, 200, 80}, {10, 0, 1580, 50}},
        {"smaller, scaled by width", 800, 480, 0.0f, {662.5f, 417.5f, 125, 50}, {6.25f, 0, 787.5f, 31.25f}},
    };
    auto& pinned = element("pinned", {1, 1}, {1, 1}, {-220, -100}, {-20, -20}).addComponent<UiImage>();
    auto& stretched = element("stretched", {0, 0}, {1, 0}, {10, 0}, {-10, 50}).addComponent<UiImage>();
    pinned.setColor(Color(1, 0, 0));
    stretched.setColor(Color(0, 1, 0));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same two elements serve all the cases, so a new size or match must lead to a new
        // layout on the next step.
        input.setScreenSize(c.width, c.height);
        canvas.setMatchWidthOrHeight(c.match);
        step();
        // Asserted rather than expected, because the lines below index the list. The pinned image
        // was created first and is drawn first.
        ASSERT_EQ(drawn().size(), 2u);
        expectRect(drawn()[0].rect, c.pinned);
        expectRect(drawn()[1].rect, c.stretched);
    }
}

TEST_F(UiLayoutTest, ChildrenAreLaidOutInsideTheirParentAndDrawAfterIt) {
    // Both anchors sit in the middle of the 1280 x 720 screen, at (640, 360), so the offsets alone
    // give the size: 440 to 840 across and 260 to 460 down.
    GameObject& panel = element("panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, -100}, {200, 100});
    panel.addComponent<UiImage>();
    // The flag spans the left half of the panel, from 440 to 640, less 10 on the left, top and
    // bottom: x 450, y 270, width 190, height 180.
    element("flag", {0, 0}, {0.5f, 1}, {10, 10}, {0, -10}, &panel).addComponent<UiImage>();
    GameObject& plain = engine.createObject("plain", &panel.transform());  // no UiRect: the panel's rect
    plain.addComponent<UiText>().setText("Group A");
    step();
    ASSERT_EQ(drawn().size(), 3u);
    expectRect(drawn()[0].rect, {440, 260, 400, 200});
    expectRect(drawn()[1].rect, {450, 270, 190, 180});
    expectRect(drawn()[2].rect, {440, 260, 400, 200});
}

TEST_F(UiLayoutTest, HiddenObjectsAndDisabledElementsDoNotDraw) {
    GameObject& panel = element("panel", {0, 0}, {1, 1}, {}, {});
    auto& panelImage = panel.addComponent<UiImage>();
    element("child", {0, 0}, {1, 1}, {}, {}, &panel).addComponent<UiImage>();
    // Disabling the image takes away just that picture. The object stays active, so its child is
    // still laid out and drawn.
    panelImage.setEnabled(false);
    step();
    EXPECT_EQ(drawn().size(), 1u);  // the child still shows
    panel.setActive(false);
    step();
    EXPECT_TRUE(drawn().empty());
    // With the panel active again the child would draw, so the empty list below is due to the
    // disabled canvas.
    panel.setActive(true);
    canvas.setEnabled(false);
    step();
    EXPECT_TRUE(drawn().empty());
}

TEST_F(UiLayoutTest, CanvasesDrawBySortOrder) {
    GameObject& otherCanvas = engine.createObject("Dialogs");
    // This canvas was created after the fixture's one, so creation order alone would draw it last.
    // The lower sort order has to put it first, behind the other.
    otherCanvas.addComponent<UiCanvas>().setSortOrder(-1);
    auto& front = engine.createObject("front", &canvasObject.transform()).addComponent<UiImage>();
    auto& back = engine.createObject("back", &otherCanvas.transform()).addComponent<UiImage>();
    front.setColor(Color(1, 0, 0));
    back.setColor(Color(0, 0, 1));
    step();
    ASSERT_EQ(drawn().size(), 2u);
    EXPECT_EQ(drawn()[0].color, back.color());
    EXPECT_EQ(drawn()[1].color, front.color());
}

TEST_F(UiLayoutTest, TextSizeScalesWithTheCanvas) {
    auto& text = engine.createObject("time", &canvasObject.transform()).addComponent<UiText>();
    text.setText("01:15");
    text.setFontSize(20);
    text.setAlignment(TextAnchor::MiddleCenter);
    // Both sides are 1.5 times the reference, so the scale is 1.5 whatever the match value is, and
    // font size 20 becomes 30.
    input.setScreenSize(1920, 1080);
    step();
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_EQ(drawn()[0].fontSize, 30);
    EXPECT_EQ(drawn()[0].alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(gui.drawList().textOf(drawn()[0]), "01:15");
}

TEST_F(UiLayoutTest, SliderKeepsItsValueInRangeAndFillsThatFarAcross) {
    auto& slider = element("power", {0, 0}, {0, 0}, {0, 0}, {400, 20}).addComponent<UiSlider>();
    slider.setRange(0, 4000);
    slider.setValue(1000);
    step();
    // A slider adds two entries, and the second is the fill. At 1000 of 4000 it covers a quarter
    // of the 400 wide slider, which is 100.
    ASSERT_EQ(drawn().size(), 2u);
    expectRect(drawn()[1].rect, {0, 0, 100, 20});

    slider.setValue(5000);
    EXPECT_EQ(slider.value(), 4000);
    // Narrowing the range must pull the stored value in as well: 4000 becomes 6 with no call to
    // setValue.
    slider.setRange(0, 6);
    EXPECT_EQ(slider.value(), 6);
    slider.setValue(5.99f + 0.5f);
    EXPECT_EQ(slider.value(), 6);
    EXPECT_EQ(slider.normalizedValue(), 1);

    LogCapture log;
    // A range with min above max is refused as a whole, so the old maximum of 6 remains.
    slider.setRange(3, 1);
    EXPECT_EQ(slider.maxValue(), 6);
    EXPECT_TRUE(log.said("min <= max"));
}

TEST_F(UiLayoutTest, BadLayoutValuesAreRefusedAndReported) {
    LogCapture log;
    auto& rect = engine.createObject("x", &canvasObject.transform()).addComponent<UiRect>();
    // Four refusals follow: a left anchor beyond the right one, an anchor above 1, a reference
    // width of zero, which could not be divided by, and a match above 1. The old values survive,
    // and the count of four lines shows that one call gives one message.
    rect.setAnchors({0.5f, 0}, {0.2f, 1});
    rect.setAnchors({0, 0}, {1.5f, 1});
    canvas.setReferenceResolution({0, 720});
    canvas.setMatchWidthOrHeight(2);
    EXPECT_EQ(rect.anchorMax(), Vec2(1, 1));
    EXPECT_EQ(canvas.referenceResolution(), Vec2(1280, 720));
    EXPECT_EQ(canvas.matchWidthOrHeight(), 0.5f);
    EXPECT_EQ(log.lines().size(), 4u);
}

// Uses a bare engine instead of the fixture, which would bring the Gui system along. No step is
// run, so the message has to come while the component is being added.
TEST(UiCanvasWithoutGui, SaysWhyItWillNeverShow) {
    LogCapture log;
    Engine engine;
    engine.createObject("Canvas").addComponent<UiCanvas>();
    EXPECT_TRUE(log.said("no Gui system"));
}
