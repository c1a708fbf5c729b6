/*
 * Checks pictures and texts placed by viewport position, a fraction of the screen counted from the
 * bottom-left corner, plus an inset in pixels. The tests move a transform, step, and read the draw
 * list, whose y runs the other way, from the top. Depth z orders the pictures, and the same order
 * decides which one receives a touch. Input is queued before a step and its effect is read after
 * it.
 */
#include "platform/gui/GuiFixture.h"
#include "platform/gui/PointerListener.h"
#include "platform/gui/UiCanvas.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/ViewportPicture.h"
#include "platform/gui/ViewportText.h"
#include "platform/input/TouchJoystick.h"
#include "support/LogCapture.h"

using namespace platform;

class ViewportTest : public GuiFixture {
protected:
    // Names the texture after the object, so that draw entries can be told apart by their texture.
    // The position is local, so with a parent it adds to the parent's position.
    ViewportPicture& picture(const std::string& name, Vec3 position, Rect inset, Transform* parent = nullptr) {
        GameObject& o = engine.createObject(name, parent);
        o.transform().setLocalPosition(position);
        auto& p = o.addComponent<ViewportPicture>();
        p.setTexture(texture(name));
        p.setPixelInset(inset);
        return p;
    }
};

TEST_F(ViewportTest, PictureSitsAtItsViewportPointShiftedByItsInset) {
    struct Case {
        Vec3 position;
        Rect inset;
        Rect onScreen;
    };
    // Left is x * 1280 + inset.x, and top is 720 - (y * 720 + inset.y + height). In the second
    // case that gives 640 - 10 = 630 and 720 - (180 + 0 + 40) = 500. In the last, y = 20 puts the
    // picture far above the screen at 720 - (14400 + 64) = -13744, and it is still listed, not
    // culled.
    const Case cases[] = {
        {{0, 0, 1}, {20, 30, 100, 50}, {20, 640, 100, 50}},
        {{0.5f, 0.25f, 1}, {-10, 0, 20, 40}, {630, 500, 20, 40}},
        {{0.05f, 0.06f, 2.87f}, {0, 0, 64, 64}, {64, 612.8f, 64, 64}},
        {{0, 20, 3}, {0, 0, 64, 64}, {0, -13744, 64, 64}},
    };
    // One picture is reused for all the cases, so stale placement from the case before would show
    // up as a failure.
    auto& p = picture("flag", {}, {});
    for (const Case& c : cases) {
        p.transform().setPosition(c.position);
        p.setPixelInset(c.inset);
        step();
        ASSERT_EQ(drawn().size(), 1u);
        EXPECT_NEAR(drawn()[0].rect.x, c.onScreen.x, 1e-2f);
        EXPECT_NEAR(drawn()[0].rect.y, c.onScreen.y, 1e-2f);
        EXPECT_EQ(drawn()[0].rect.width, c.onScreen.width);
        EXPECT_EQ(drawn()[0].rect.height, c.onScreen.height);
    }
}

TEST_F(ViewportTest, ParentPositionMovesItsChildren) {
    GameObject& scoreAndTime = engine.createObject("ScoreTimeGui");
    auto& score = engine.createObject("score", &scoreAndTime.transform()).addComponent<ViewportText>();
    // With the parent at the origin this is 0.228 * 1280 = 291.84 across and (1 - 0.89) * 720 =
    // 79.2 down from the top.
    score.transform().setLocalPosition({0.228f, 0.89f, 0});
    score.setText("2 - 1");
    score.setFontSize(18);
    step();
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_NEAR(drawn()[0].rect.x, 291.84f, 1e-2f);
    EXPECT_NEAR(drawn()[0].rect.y, 79.2f, 1e-2f);
    EXPECT_EQ(drawn()[0].fontSize, 18);
    EXPECT_EQ(drawn()[0].alignment, TextAnchor::UpperLeft);
    EXPECT_EQ(gui.drawList().textOf(drawn()[0]), "2 - 1");

    // The child's viewport height becomes 2.89, so its top lies at about -1361. Text moved off the
    // screen this way keeps its entry in the draw list.
    scoreAndTime.transform().setPosition({0, 2, 0});  // hidden above the top of the screen
    step();
    EXPECT_LT(drawn()[0].rect.y, 0);
}

TEST_F(ViewportTest, PicturesDrawByDepthAndTiesInCreationOrder) {
    // The deepest z is created first, so the expected order cannot come from creation order. The
    // two pictures at z = 1 must keep the order in which they were made.
    auto& high = picture("high", {0, 0, 5}, {0, 0, 10, 10});
    auto& low = picture("low", {0, 0, 1}, {0, 0, 10, 10});
    auto& lowToo = picture("lowToo", {0, 0, 1}, {0, 0, 10, 10});
    step();
    ASSERT_EQ(drawn().size(), 3u);
    EXPECT_EQ(drawn()[0].texture, low.texture().get());
    EXPECT_EQ(drawn()[1].texture, lowToo.texture().get());
    EXPECT_EQ(drawn()[2].texture, high.texture().get());

    // A change of depth after the first frame has to sort the list again: 9 is now above 5, so
    // this picture moves from first to last.
    low.transform().setPosition({0, 0, 9});
    step();
    EXPECT_EQ(drawn()[2].texture, low.texture().get());
}

TEST_F(ViewportTest, HiddenOrTexturelessPicturesDoNotDraw) {
    auto& p = picture("name", {0, 0, 1}, {0, 0, 10, 10});
    p.gameObject().setActive(false);
    step();
    EXPECT_TRUE(drawn().empty());
    // Active again, the picture would draw, so the second empty list is caused by the missing
    // texture alone.
    p.gameObject().setActive(true);
    p.setTexture(nullptr);
    step();
    EXPECT_TRUE(drawn().empty());
}

TEST_F(ViewportTest, EverythingLandsInTheDrawListInLayerOrder) {
    auto& behindPicture = picture("viewport", {0, 0, 1}, {0, 0, 10, 10});
    GameObject& canvasObject = engine.createObject("Canvas");
    canvasObject.addComponent<UiCanvas>();
    auto& uiImage = engine.createObject("panel", &canvasObject.transform()).addComponent<UiImage>();
    auto immediate = texture("button");
    auto& probe = engine.createObject("probe").addComponent<GuiProbe>();
    // The callback draws in immediate mode while the frame runs. It captures the local texture by
    // reference, so it must not be called after this test returns.
    probe.drawn = [&](Gui& g) { g.drawTexture({0, 0, 10, 10}, immediate.get()); };
    uiImage.setColor(Color(0, 1, 0));
    step();
    // Viewport pictures come first, canvas elements over them, and immediate drawing on top.
    ASSERT_EQ(drawn().size(), 3u);
    EXPECT_EQ(drawn()[0].texture, behindPicture.texture().get());
    EXPECT_EQ(drawn()[1].color, uiImage.color());
    EXPECT_EQ(drawn()[2].texture, immediate.get());
}

TEST_F(ViewportTest, StickPictureShowsWhereTheJoystickIs) {
    GameObject& joystickObject = engine.createObject("Single Joystick");
    joystickObject.transform().setPosition({0, 0, 3});
    auto& stick = joystickObject.addComponent<TouchJoystick>();
    stick.setRestRect({100, 50, 100, 100});
    auto& stickPicture = joystickObject.addComponent<ViewportPicture>();
    stickPicture.setTexture(texture("stick"));
    step();
    // No test code sets the picture's inset: with both components on one object, the stick's
    // rectangle reaches the picture during the step.
    EXPECT_EQ(stickPicture.pixelInset(), stick.restRect());

    input.pressTouch(0, {150, 100});
    step();
    // The finger went down on the rest centre (150, 100) and moves 25 to the right, less than the
    // radius, so the inset's x goes from 100 to 125.
    input.moveTouch(0, {175, 100});
    step();
    EXPECT_EQ(stickPicture.pixelInset().x, 125);
    // The rest rectangle must stay where it was. If dragging changed it, the stick could not
    // return on release.
    EXPECT_NE(stickPicture.pixelInset().x, stick.restRect().x);

    input.releaseTouch(0);
    step();
    EXPECT_EQ(stickPicture.pixelInset(), stick.restRect());
}

// The older kind of on-screen button: a viewport picture whose behaviour hears presses.
class PictureButton : public Behaviour, public PointerListener {
public:
    int downs = 0, clicks = 0;
    void onPointerDown() override { ++downs; }
    void onPointerClick() override { ++clicks; }
};

TEST_F(ViewportTest, TopmostPictureUnderTheFingerHearsIt) {
    // The two squares overlap: this one covers 0 to 200 both ways, and the one above, with the
    // larger z, covers 50 to 150.
    auto& below = picture("below", {0, 0, 1}, {0, 0, 200, 200});
    auto& above = picture("above", {0, 0, 2}, {50, 50, 100, 100});
    auto& belowButton = below.gameObject().addComponent<PictureButton>();
    auto& aboveButton = above.gameObject().addComponent<PictureButton>();
    // Insets count from the bottom-left corner, as touches do.
    auto tapAt = [&](Vec2 touch) {
        // Press and release get a step apiece, so down and click are handled in separate frames.
        input.pressTouch(0, touch);
        step();
        input.releaseTouch(0);
        step();
    };
    tapAt({100, 100});
    EXPECT_EQ(aboveButton.clicks, 1);
    // The lower picture also contains (100, 100), but the topmost one takes the press and nothing
    // is passed on.
    EXPECT_EQ(belowButton.downs, 0);
    tapAt({20, 20});
    EXPECT_EQ(belowButton.clicks, 1);
    // This point lies outside both pictures, so the sum stays at the two presses made before.
    tapAt({300, 100});
    EXPECT_EQ(belowButton.downs + aboveButton.downs, 2);
}

TEST_F(ViewportTest, BadFontSizeIsRefusedAndReported) {
    auto& text = engine.createObject("label").addComponent<ViewportText>();
    LogCapture log;
    text.setFontSize(0);
    // 16 is the size the text started with, since nothing else has set it.
    EXPECT_EQ(text.fontSize(), 16);
    EXPECT_TRUE(log.said("font size 0 refused"));
}
