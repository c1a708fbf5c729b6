#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

#include <functional>
#include <string>

namespace platform {
class Engine;
class GameObject;
class UiText;
}  // namespace platform

namespace game {

// The canvases of the adverts and their dialogs are laid out for 1280 x 720 and scaled by
// the screen's height, like the game's other screens.
inline constexpr platform::Vec2 advertReferenceScreen{1280, 720};

// A screen-wide canvas drawn above sortOrder's lower neighbours.
platform::GameObject& placeAdvertCanvas(platform::Engine& engine, const std::string& name, int sortOrder,
                                        platform::GameObject* parent = nullptr);
// A child of parent pinned by its centre to a point of the parent (fractions from its
// top-left corner), of the given size in reference pixels.
platform::GameObject& placeAdvertBox(platform::Engine& engine, const std::string& name, platform::GameObject& parent,
                                     platform::Vec2 anchor, platform::Vec2 size);
platform::UiText& addAdvertText(platform::GameObject& object, const std::string& text, int fontSize,
                                platform::Color color);
// A plain panel of colour with a centred label that runs onClick when tapped.
platform::GameObject& placeAdvertTextButton(platform::Engine& engine, const std::string& name,
                                            platform::GameObject& parent, platform::Vec2 anchor, platform::Vec2 size,
                                            const std::string& label, std::function<void()> onClick);

}  // namespace game
