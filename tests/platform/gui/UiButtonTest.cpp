/*
 * Puts one button in the middle of a canvas, touches it at points given in GUI coordinates, and
 * checks which touches run its action, press or select it, or reach listeners on its object. Each
 * touch change is followed by step(), which lets the canvas handle it before the test looks.
 * Results are read from the recorded action arguments, the button's pressed state, the selection
 * held by gui.ui(), a listener's journal or the draw list.
 */
#include "platform/gui/GuiFixture.h"
#include "platform/gui/PointerListener.h"
#include "platform/gui/UiButton.h"
#include "platform/gui/UiCanvas.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRect.h"

using namespace platform;

// Journals the pointer calls its object hears, as the menus' press-look behaviours do.
class PressJournal : public Behaviour, public PointerListener {
public:
    // One entry per call in the order heard, so a test can compare the whole sequence and notice a
    // call that is extra, absent or out of turn.
    std::vector<std::string> heard;
    void onPointerDown() override { heard.push_back("down"); }
    void onPointerUp() override { heard.push_back("up"); }
    void onPointerExit() override { heard.push_back("exit"); }
    void onPointerClick() override { heard.push_back("click"); }
};

class UiButtonTest : public GuiFixture {
protected:
    // Must be declared before buttonObject: members are initialised in declaration order, and the
    // button object takes this one's transform as its parent.
    GameObject& canvasObject = engine.createObject("Canvas");
    GameObject& buttonObject = engine.createObject("PlayButton", &canvasObject.transform());
    UiButton& button = buttonObject.addComponent<UiButton>();
    std::vector<std::string> actions;

    void SetUp() override {
        canvasObject.addComponent<UiCanvas>();
        auto& rect = buttonObject.addComponent<UiRect>();
        // Both anchors sit at the canvas centre, (640, 360), so the offsets are distances from
        // that point.
        rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.setOffsets({-100, -40}, {100, 40});  // (540, 320) to (740, 400) on 1280 x 720
        buttonObject.addComponent<UiImage>();
        button.setOnClick([this](const std::string& argument) { actions.push_back(argument); }, "Play");
        step();
    }
};

TEST_F(UiButtonTest, ClickCallsTheActionWithItsArgument) {
    tap(0, {600, 350}, {700, 390});
    EXPECT_EQ(actions, std::vector<std::string>{"Play"});
}

TEST_F(UiButtonTest, FingerThatSlidesOffAndLiftsElsewhereDoesNotClick) {
    input.pressTouch(0, touchAt({600, 350}));
    step();
    EXPECT_TRUE(button.isPressed());
    // y 500 is below the button's bottom edge at 400, so the press look ends while the finger is
    // still down.
    input.moveTouch(0, touchAt({600, 500}));
    step();
    EXPECT_FALSE(button.isPressed());
    input.releaseTouch(0);
    step();
    EXPECT_TRUE(actions.empty());
}

TEST_F(UiButtonTest, FingerThatSlidesBackBeforeLiftingStillClicks) {
    input.pressTouch(0, touchAt({600, 350}));
    step();
    input.moveTouch(0, touchAt({600, 500}));
    step();
    // The finger went down on the button, so coming back inside before the release restores the
    // click. A finger that first went down elsewhere gets none.
    input.moveTouch(0, touchAt({610, 360}));
    step();
    input.releaseTouch(0);
    step();
    EXPECT_EQ(actions, std::vector<std::string>{"Play"});
}

TEST_F(UiButtonTest, FingerThatStartsElsewhereDoesNotClick) {
    tap(0, {100, 100}, {600, 350});
    EXPECT_TRUE(actions.empty());
}

TEST_F(UiButtonTest, PressSelectsTheButtonAndAPressElsewhereDeselects) {
    input.pressTouch(0, touchAt({600, 350}));
    step();
    EXPECT_EQ(gui.ui().selected(), &button);
    input.releaseTouch(0);
    // Selection outlasts the press: lifting the finger keeps it, and a press on an empty part of
    // the screen clears it.
    step();
    EXPECT_EQ(gui.ui().selected(), &button);
    tap(1, {10, 10}, {10, 10});
    EXPECT_EQ(gui.ui().selected(), nullptr);
}

TEST_F(UiButtonTest, TouchOnAChildPictureReachesTheButton) {
    // The icon has no button of its own, so both the click and the selection must go to its
    // parent.
    GameObject& icon = engine.createObject("icon", &buttonObject.transform());
    auto& iconRect = icon.addComponent<UiRect>();
    iconRect.setAnchors({0, 0}, {0, 0});
    iconRect.setOffsets({10, 10}, {50, 50});
    icon.addComponent<UiImage>();
    tap(0, {560, 340}, {560, 340});
    EXPECT_EQ(actions, std::vector<std::string>{"Play"});
    EXPECT_EQ(gui.ui().selected(), &button);
}

TEST_F(UiButtonTest, ImageAboveTheButtonTakesTheTouch) {
    // Created after the button under the same canvas, the cover lies above it and takes the touch
    // although it has no click action. Once inactive it no longer blocks the button.
    GameObject& cover = engine.createObject("cover", &canvasObject.transform());
    cover.addComponent<UiImage>();
    tap(0, {600, 350}, {600, 350});
    EXPECT_TRUE(actions.empty());
    cover.setActive(false);
    tap(0, {600, 350}, {600, 350});
    EXPECT_EQ(actions.size(), 1u);
}

TEST_F(UiButtonTest, ListenersHearDownUpExitAndClick) {
    auto& journal = buttonObject.addComponent<PressJournal>();
    tap(0, {600, 350}, {610, 360});
    EXPECT_EQ(journal.heard, (std::vector<std::string>{"down", "up", "click"}));

    journal.heard.clear();
    // The slide off is heard as an exit in the move's frame, before the finger lifts. The up still
    // follows, but no click does.
    tap(0, {600, 350}, {600, 600});
    EXPECT_EQ(journal.heard, (std::vector<std::string>{"down", "exit", "up"}));

    journal.heard.clear();
    input.pressTouch(0, touchAt({600, 350}));
    step();
    // A cancelled touch ends with an up, without an exit because the finger never left the button,
    // and without a click.
    input.cancelAllTouches();
    step();
    EXPECT_EQ(journal.heard, (std::vector<std::string>{"down", "up"}));

    journal.heard.clear();
    journal.setEnabled(false);
    tap(0, {600, 350}, {600, 350});
    EXPECT_TRUE(journal.heard.empty());
    // The two actions come from the first tap and this last one; the slide off and the cancel
    // added none.
    EXPECT_EQ(actions.size(), 2u);  // the button itself still clicks
}

TEST_F(UiButtonTest, DestroyedButtonIsNoLongerSelectedNorPressed) {
    input.pressTouch(0, touchAt({600, 350}));
    step();
    // The finger is still down when the button goes, so the later release must find nothing to
    // click. After the destroy the test asks only the gui, the action list and the draw list, not
    // the button.
    engine.destroy(buttonObject);
    step();
    EXPECT_EQ(gui.ui().selected(), nullptr);
    input.releaseTouch(0);
    step();
    EXPECT_TRUE(actions.empty());
    EXPECT_TRUE(drawn().empty());
}

TEST_F(UiButtonTest, ButtonShowsItsStateOnItsImage) {
    auto on = texture("MusicOn");
    button.image()->setSprite({on});
    step();
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_EQ(drawn()[0].texture, on.get());
    // Width and height follow from the corners: 740 - 540 = 200 and 400 - 320 = 80.
    EXPECT_EQ(drawn()[0].rect, Rect(540, 320, 200, 80));
}
