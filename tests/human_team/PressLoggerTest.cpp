/*
 * Checks the messages a control logs when a finger presses it and lets go. The fixture builds a
 * canvas with one control in the middle of the screen and runs a frame before the test begins.
 * Tests then feed touches to the input system, step a frame after each change and compare the
 * whole list of captured messages, so an extra message fails them just as a missing one does.
 */
#include "human_team/PressLogger.h"
#include "platform/core/Engine.h"
#include "platform/gui/Gui.h"
#include "platform/gui/UiCanvas.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRect.h"
#include "platform/input/Input.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PressLoggerTest : public ::testing::Test {
protected:
    platform::Engine engine;
    // The GUI takes this input system in its constructor, so the engine, the input and the GUI
    // must be declared in this order.
    platform::Input& input = engine.addSystem<platform::Input>();
    platform::Gui& gui = engine.addSystem<platform::Gui>(engine, input);
    LogCapture log{platform::LogLevel::Info};

    // A control over (540, 320) to (740, 400) of the 1280 x 720 screen, top-left origin.
    void SetUp() override {
        platform::GameObject& canvas = engine.createObject("Canvas");
        canvas.addComponent<platform::UiCanvas>();
        platform::GameObject& control = engine.createObject("KeysPanel", &canvas.transform());
        auto& rect = control.addComponent<platform::UiRect>();
        // Both anchors sit at the centre, (640, 360), so the offsets alone give the size: 640 -
        // 100 to 640 + 100 across and 360 - 40 to 360 + 40 down.
        rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.setOffsets({-100, -40}, {100, 40});
        control.addComponent<platform::UiImage>();
        control.addComponent<game::PressLogger>();
        engine.step(1 / 60.f);
    }
    std::vector<std::string> said() const {
        std::vector<std::string> texts;
        for (const LogCapture::Line& line : log.lines()) texts.push_back(line.text);
        return texts;
    }
    void step() { engine.step(1 / 60.f); }
};

}  // namespace

// Touches count from the bottom: y 360 is the middle of the screen.
TEST_F(PressLoggerTest, SaysWhenAFingerPressesTheControlAndWhenItLetsGo) {
    input.pressTouch(0, {640, 360});
    step();
    EXPECT_EQ(said(), std::vector<std::string>{"KeysPanel Was Clicked."});
    input.moveTouch(0, {100, 100});
    step();
    input.releaseTouch(0);
    step();
    EXPECT_EQ(said(), (std::vector<std::string>{"KeysPanel Was Clicked.", "KeysPanel Was up."}))
        << "released off the control: still its finger";
}

TEST_F(PressLoggerTest, ACancelledFingerLetsGoAndAFingerElsewhereSaysNothing) {
    input.pressTouch(0, {100, 100});
    step();
    input.releaseTouch(0);
    step();
    EXPECT_TRUE(said().empty());
    // Inside the control, while the first finger at (100, 100) was outside. A cancelled touch must
    // log the same message as a released one.
    input.pressTouch(1, {600, 350});
    step();
    input.cancelTouch(1);
    step();
    EXPECT_EQ(said(), (std::vector<std::string>{"KeysPanel Was Clicked.", "KeysPanel Was up."}));
}
