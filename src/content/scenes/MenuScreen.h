#pragma once

#include "content/pictures/MenuPictures.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/gui/Sprite.h"

#include <string>
#include <string_view>

namespace platform {
class Engine;
class GameObject;
class Texture;
class UiButton;
class UiImage;
class UiText;
}  // namespace platform

namespace game {
class ButtonAction;
class MenuNavigator;
}  // namespace game

namespace content {

// Builds a screen of touch controls as a phone game lays them out: a canvas laid out for
// 1280 x 720 and scaled to the screen, the scene's button dispatcher with every control's
// action, keyboard and gamepad navigation over the controls, and the loading overlay on top.
// Controls are at least 100 reference pixels high (nearly 14% of the screen's height).
// Everything is placed by its centre, as a fraction of its parent from the top-left corner.
class MenuScreen {
public:
    static constexpr platform::Vec2 referenceScreen{1280, 720};
    static constexpr float wideButtonHeight = 100;
    static constexpr float wideButtonWidth = 400;
    static constexpr float roundButtonSize = 104;
    static constexpr int labelFontSize = 40;
    static constexpr int titleFontSize = 60;
    static constexpr platform::Color textColor = platform::Color::white();

    // A canvas named canvasName above the scene's other canvases by sortOrder.
    MenuScreen(platform::Engine& engine, const std::string& canvasName, int sortOrder = 20);

    platform::Engine& engine() const { return engine_; }
    platform::GameObject& canvas() const { return canvas_; }
    game::ButtonAction& actions() const { return actions_; }
    game::MenuNavigator& navigator() const { return navigator_; }

    // The floodlit pitch behind the whole screen, and the screen's title over it.
    void addBackdrop();
    void addTitle(std::string_view title);
    // The round "Back" control in the top-left corner. Added last, so that the screen's own
    // controls come first in the keyboard's order.
    platform::UiButton& addBackButton();

    // An empty box of the given size in reference pixels.
    platform::GameObject& box(const std::string& name, platform::GameObject& parent, platform::Vec2 at,
                              platform::Vec2 size) const;
    // A control that performs the dispatcher's action of that name.
    platform::UiButton& wideButton(const std::string& action, platform::GameObject& parent, platform::Vec2 at,
                                   std::string_view label, MenuButtonColour colour = MenuButtonColour::Choice,
                                   float width = wideButtonWidth) const;
    platform::UiButton& roundButton(const std::string& action, platform::GameObject& parent, platform::Vec2 at,
                                    MenuIcon icon, float size = roundButtonSize) const;
    platform::UiText& text(const std::string& name, platform::GameObject& parent, platform::Vec2 at,
                           platform::Vec2 size, std::string_view text, int fontSize,
                           platform::Color color = textColor) const;
    platform::UiImage& picture(const std::string& name, platform::GameObject& parent, platform::Vec2 at,
                               platform::Vec2 size, platform::Sprite sprite = {}) const;
    // As high as given and as wide as the picture's own shape.
    platform::UiImage& pictureOfHeight(const std::string& name, platform::GameObject& parent, platform::Vec2 at,
                                       float height, const std::shared_ptr<platform::Texture>& texture) const;
    // A framed panel of the menus' look.
    platform::GameObject& panel(const std::string& name, platform::GameObject& parent, platform::Vec2 at,
                                platform::Vec2 size) const;
    // A hidden panel that dims the whole screen under it and takes every touch while it is
    // up; only its own controls can be selected then.
    platform::GameObject& modalPanel(const std::string& name, platform::Vec2 size) const;

    // The dispatcher's per-team pictures: every team's flag and name picture, for both sides.
    void giveTeamPicturesToActions() const;

private:
    platform::UiButton& control(platform::GameObject& object, const std::string& action) const;

    platform::Engine& engine_;
    platform::GameObject& canvas_;
    game::ButtonAction& actions_;
    game::MenuNavigator& navigator_;
};

// A texture as a UI picture.
platform::Sprite spriteOf(const std::shared_ptr<platform::Texture>& texture);

}  // namespace content
