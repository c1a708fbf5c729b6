/*
 * Checks keyboard control of a menu: arrows and letter keys move the selection by position on the
 * screen, and other keys press the selected control. The fixture registers each control with the
 * navigator and records the presses in order. While a modal panel is up, the selection stays on
 * its controls.
 */
#include "MenusFixture.h"

#include "menus/MenuNavigator.h"
#include "platform/gui/UiButton.h"
#include "platform/gui/UiCanvas.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRect.h"

// A screen of three controls in a row and one below the middle, and a hidden panel with one
// control of its own; each control counts its presses.
class MenuNavigatorTest : public MenusFixture {
protected:
    MenuNavigatorTest() {
        enter(game::SceneNames::mainMenu);
        canvas = &engine.createObject("Canvas");
        canvas->addComponent<platform::UiCanvas>();
        navigator = &engine.createObject("Navigator").addComponent<game::MenuNavigator>();
        // Left is placed first and is the one selected at the start. Below lies at 0.55, so going
        // up from it finds Middle 0.05 to the side rather than Right at 0.25.
        for (auto [name, x, y] : {std::tuple{"Left", 0.2f, 0.3f}, {"Middle", 0.5f, 0.3f}, {"Right", 0.8f, 0.3f},
                                  {"Below", 0.55f, 0.8f}})
            place(name, *canvas, {x, y});
        panel = &engine.createObject("Panel", &canvas->transform());
        place("OnPanel", *panel, {0.5f, 0.5f});
        panel->setActive(false);
        navigator->modalPanels.emplace_back(panel);
        step();
    }

    void place(const std::string& name, platform::GameObject& parent, platform::Vec2 at) {
        platform::GameObject& object = engine.createObject(name, &parent.transform());
        auto& rect = object.addComponent<platform::UiRect>();
        // Both anchors are the same point, so the offsets give each control a fixed size of 100 by
        // 100 centred on it.
        rect.setAnchors(at, at);
        rect.setOffsets({-50, -50}, {50, 50});
        object.addComponent<platform::UiImage>();
        auto& button = object.addComponent<platform::UiButton>();
        button.setOnClick([this](const std::string& which) { presses.push_back(which); }, name);
        navigator->controls.push_back(&button);
    }

    void tap(platform::Key key) {
        input.setKey(key, true);
        step();
        // Released for a frame, so that the next tap is a new press.
        input.setKey(key, false);
        step();
    }

    std::string selected() const {
        platform::UiButton* control = navigator->selectedControl();
        return control ? control->argument() : "";
    }

    platform::GameObject* canvas = nullptr;
    platform::GameObject* panel = nullptr;
    game::MenuNavigator* navigator = nullptr;
    std::vector<std::string> presses;
};

TEST_F(MenuNavigatorTest, TheArrowsMoveToTheNearestControlThatWayAndReturnPressesIt) {
    EXPECT_EQ(selected(), "Left");
    tap(platform::Key::RightArrow);
    EXPECT_EQ(selected(), "Middle");
    tap(platform::Key::D);
    EXPECT_EQ(selected(), "Right");
    tap(platform::Key::RightArrow);
    EXPECT_EQ(selected(), "Right") << "nothing further right";
    tap(platform::Key::DownArrow);
    EXPECT_EQ(selected(), "Below");
    tap(platform::Key::UpArrow);
    EXPECT_EQ(selected(), "Middle");
    tap(platform::Key::Return);
    tap(platform::Key::J);
    EXPECT_EQ(presses, (std::vector<std::string>{"Middle", "Middle"}));
}

TEST_F(MenuNavigatorTest, TheSelectedControlShowsAndAPanelUpHoldsTheSelection) {
    auto* left = engine.find("Left")->getComponent<platform::UiImage>();
    auto* middle = engine.find("Middle")->getComponent<platform::UiImage>();
    EXPECT_NE(left->color(), middle->color());
    panel->setActive(true);
    step();
    EXPECT_EQ(selected(), "OnPanel");
    // Pressed before panelSettleSeconds have passed, so it is ignored; Space after the wait works.
    tap(platform::Key::J);
    EXPECT_TRUE(presses.empty()) << "a key held as the panel comes up presses nothing";
    runFor(game::MenuNavigator::panelSettleSeconds);
    // The controls outside the panel are out of reach while it is up, even though Left lies in
    // that direction.
    tap(platform::Key::LeftArrow);
    EXPECT_EQ(selected(), "OnPanel");
    tap(platform::Key::Space);
    EXPECT_EQ(presses, (std::vector<std::string>{"OnPanel"}));
    panel->setActive(false);
    step();
    // Closing the panel brings back the selection held before it opened.
    EXPECT_EQ(selected(), "Left");
}
