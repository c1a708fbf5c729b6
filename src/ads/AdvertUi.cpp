/*
 * Makes the canvases, boxes, labels and buttons that the advert screen and the consent dialog are
 * put together from. Each helper creates or extends one object and returns a reference, so callers
 * can add components or move the box afterwards.
 */
#include "ads/AdvertUi.h"

#include "platform/core/Engine.h"
#include "platform/gui/UiButton.h"
#include "platform/gui/UiCanvas.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRect.h"
#include "platform/gui/UiText.h"

namespace game {

namespace {
constexpr platform::Color buttonColor{0.10f, 0.45f, 0.22f, 1.0f};
constexpr int buttonFontSize = 30;
}  // namespace

platform::GameObject& placeAdvertCanvas(platform::Engine& engine, const std::string& name, int sortOrder,
                                        platform::GameObject* parent) {
    platform::GameObject& object = engine.createObject(name, parent ? &parent->transform() : nullptr);
    auto& canvas = object.addComponent<platform::UiCanvas>();
    canvas.setReferenceResolution(advertReferenceScreen);
    // At 1 the scale follows the height alone: a screen 1080 pixels high draws at 1.5, and its
    // shape decides how many reference pixels fit across.
    canvas.setMatchWidthOrHeight(1);
    canvas.setSortOrder(sortOrder);
    return object;
}

platform::GameObject& placeAdvertBox(platform::Engine& engine, const std::string& name, platform::GameObject& parent,
                                     platform::Vec2 anchor, platform::Vec2 size) {
    platform::GameObject& object = engine.createObject(name, &parent.transform());
    auto& rect = object.addComponent<platform::UiRect>();
    rect.setAnchors(anchor, anchor);
    // Both anchors are the same point, so the offsets alone give the size: 720 x 40 runs from
    // (-360, -20) to (360, 20) around it.
    rect.setOffsets(size * -0.5f, size * 0.5f);
    return object;
}

platform::UiText& addAdvertText(platform::GameObject& object, const std::string& text, int fontSize,
                                platform::Color color) {
    auto& label = object.addComponent<platform::UiText>();
    label.setText(text);
    label.setFontSize(fontSize);
    label.setColor(color);
    label.setAlignment(platform::TextAnchor::MiddleCenter);
    return label;
}

platform::GameObject& placeAdvertTextButton(platform::Engine& engine, const std::string& name,
                                            platform::GameObject& parent, platform::Vec2 anchor, platform::Vec2 size,
                                            const std::string& label, std::function<void()> onClick) {
    platform::GameObject& object = placeAdvertBox(engine, name, parent, anchor, size);
    object.addComponent<platform::UiImage>().setColor(buttonColor);
    // The object's name doubles as the button's action. onClick is called unchecked, so it must
    // not be empty.
    object.addComponent<platform::UiButton>().setOnClick([onClick = std::move(onClick)](const std::string&) { onClick(); },
                                                         name);
    // The label goes on the button's own object and so shares its box.
    addAdvertText(object, label, buttonFontSize, platform::Color::white());
    return object;
}

}  // namespace game
