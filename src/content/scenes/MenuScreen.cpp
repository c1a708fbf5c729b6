/*
 * Creates the objects of a menu screen and wires its buttons to one dispatcher. The constructor
 * makes the canvas, the dispatcher with its navigator, and a hidden loading overlay; the other
 * methods then add to that canvas or to a parent the caller gives. Sized elements all go through
 * box, and both kinds of button end in control, which binds the click and registers the button for
 * navigation. The screen keeps only references, as the engine's objects hold the actual state.
 */
#include "content/scenes/MenuScreen.h"

#include "content/scenes/ContentKit.h"
#include "menus/ButtonAction.h"
#include "menus/MenuNavigator.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiButton.h"
#include "platform/gui/UiCanvas.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRect.h"
#include "platform/gui/UiText.h"
#include "platform/render/Texture.h"

namespace content {

using namespace platform;

namespace {

// Over every other canvas of the scene.
constexpr int loadingSortOrder = 100;
constexpr Color dimColor{0, 0, 0, 0.6f};
constexpr Color loadingColor{0.02f, 0.04f, 0.1f, 0.88f};

// Each canvas gets the same reference resolution, so sizes mean the same on the screen and on the
// loading overlay.
GameObject& makeCanvas(Engine& engine, const std::string& name, int sortOrder) {
    GameObject& object = engine.createObject(name);
    auto& canvas = object.addComponent<UiCanvas>();
    canvas.setReferenceResolution(MenuScreen::referenceScreen);
    canvas.setSortOrder(sortOrder);
    return object;
}

// Anchors at opposite corners tie the rectangle to its parent's edges, so it follows the parent's
// size instead of having one of its own.
void stretchOverParent(GameObject& object) {
    auto& rect = object.addComponent<UiRect>();
    rect.setAnchors({0, 0}, {1, 1});
}

}  // namespace

Sprite spriteOf(const std::shared_ptr<Texture>& texture) { return Sprite{texture}; }

// Members are initialised in the order the class declares them: navigator_ is added to the object
// that holds actions_, so it must stay declared after it. engine_ must also be set before the body
// calls text.
MenuScreen::MenuScreen(Engine& engine, const std::string& canvasName, int sortOrder)
    : engine_(engine),
      canvas_(makeCanvas(engine, canvasName, sortOrder)),
      actions_(engine.createObject("ButtonActions").addComponent<game::ButtonAction>()),
      navigator_(actions_.gameObject().addComponent<game::MenuNavigator>()) {
    GameObject& overlayCanvas = makeCanvas(engine, "LoadingCanvas", loadingSortOrder);
    GameObject& overlay = engine.createObject("LoadingPanel", &overlayCanvas.transform());
    stretchOverParent(overlay);
    overlay.addComponent<UiImage>().setColor(loadingColor);
    text("LoadingText", overlay, {0.5f, 0.5f}, {600, 100}, "Loading...", titleFontSize);
    // Hidden once its text is in place; the dispatcher gets the panel so that it can be shown
    // later.
    overlay.setActive(false);
    actions_.loadingPanel = overlay;
}

void MenuScreen::addBackdrop() {
    GameObject& backdrop = engine_.createObject("Backdrop", &canvas_.transform());
    stretchOverParent(backdrop);
    backdrop.addComponent<UiImage>().setSprite(spriteOf(ContentKit::shared().menus().backdrop()));
}

void MenuScreen::addTitle(std::string_view title) {
    text("Title", canvas_, {0.5f, 0.1f}, {1000, 100}, title, titleFontSize);
}

UiButton& MenuScreen::addBackButton() { return roundButton("Back", canvas_, {0.06f, 0.1f}, MenuIcon::Back); }

GameObject& MenuScreen::box(const std::string& name, GameObject& parent, Vec2 at, Vec2 size) const {
    GameObject& object = engine_.createObject(name, &parent.transform());
    auto& rect = object.addComponent<UiRect>();
    // Both anchors share one point and the offsets reach half the size each way, which centres the
    // box there. A size of 400 x 100 gives offsets from (-200, -50) to (200, 50).
    rect.setAnchors(at, at);
    rect.setOffsets(size * -0.5f, size * 0.5f);
    return object;
}

UiButton& MenuScreen::control(GameObject& object, const std::string& action) const {
    auto& button = object.addComponent<UiButton>();
    // The click handler captures the dispatcher's address rather than this screen, so the buttons
    // keep working after a builder's local MenuScreen is gone.
    game::ButtonAction* actions = &actions_;
    button.setOnClick([actions](const std::string& name) { actions->perform(name); }, action);
    // The order of these calls is the order of the navigator's list, so creating buttons in
    // another order changes it.
    navigator_.controls.push_back(&button);
    return button;
}

UiButton& MenuScreen::wideButton(const std::string& action, GameObject& parent, Vec2 at, std::string_view label,
                                 MenuButtonColour colour, float width) const {
    // The action also serves as the object's name, here and in roundButton.
    GameObject& object = box(action, parent, at, {width, wideButtonHeight});
    object.addComponent<UiImage>().setSprite(spriteOf(ContentKit::shared().menus().wideButton(colour)));
    // The text sits a little above the middle, on the pill's face above its shadow.
    text("Label", object, {0.5f, 0.45f}, {width, wideButtonHeight}, label, labelFontSize);
    return control(object, action);
}

UiButton& MenuScreen::roundButton(const std::string& action, GameObject& parent, Vec2 at, MenuIcon icon,
                                  float size) const {
    GameObject& object = box(action, parent, at, {size, size});
    object.addComponent<UiImage>().setSprite(spriteOf(ContentKit::shared().menus().roundButton(icon)));
    return control(object, action);
}

UiText& MenuScreen::text(const std::string& name, GameObject& parent, Vec2 at, Vec2 size, std::string_view shown,
                         int fontSize, Color color) const {
    auto& label = box(name, parent, at, size).addComponent<UiText>();
    label.setText(shown);
    label.setFontSize(fontSize);
    label.setColor(color);
    label.setAlignment(TextAnchor::MiddleCenter);
    return label;
}

UiImage& MenuScreen::picture(const std::string& name, GameObject& parent, Vec2 at, Vec2 size, Sprite sprite) const {
    auto& image = box(name, parent, at, size).addComponent<UiImage>();
    image.setSprite(std::move(sprite));
    return image;
}

UiImage& MenuScreen::pictureOfHeight(const std::string& name, GameObject& parent, Vec2 at, float height,
                                     const std::shared_ptr<Texture>& texture) const {
    // A 96 x 64 texture at height 40 comes out 60 wide. With no texture, or one of zero height,
    // the picture is square, which also avoids dividing by zero.
    const float aspect = texture && texture->height() > 0
                             ? static_cast<float>(texture->width()) / static_cast<float>(texture->height())
                             : 1.0f;
    return picture(name, parent, at, {height * aspect, height}, spriteOf(texture));
}

GameObject& MenuScreen::panel(const std::string& name, GameObject& parent, Vec2 at, Vec2 size) const {
    GameObject& object = box(name, parent, at, size);
    object.addComponent<UiImage>().setSprite(spriteOf(ContentKit::shared().menus().panel()));
    return object;
}

// Returns the dimming layer, not the framed box: showing or hiding it takes the box along.
// Controls meant to be placed relative to the frame need its child "Panel" as their parent.
GameObject& MenuScreen::modalPanel(const std::string& name, Vec2 size) const {
    GameObject& dim = engine_.createObject(name, &canvas_.transform());
    stretchOverParent(dim);
    dim.addComponent<UiImage>().setColor(dimColor);
    panel("Panel", dim, {0.5f, 0.5f}, size);
    dim.setActive(false);
    // Registered with the navigator as well as hidden, because the navigator has to know which
    // panels are modal.
    navigator_.modalPanels.emplace_back(dim);
    return dim;
}

void MenuScreen::giveTeamPicturesToActions() const {
    const TeamPictures& pictures = ContentKit::shared().teamPictures();
    std::vector<Sprite> flags, names;
    // Flags and names are filled in one loop, so the same team index finds both. The two sides
    // receive the same lists.
    for (int team = 0; team < pictures.size(); ++team) {
        flags.push_back(spriteOf(pictures.of(team).flag));
        names.push_back(spriteOf(pictures.of(team).name));
    }
    actions_.yourTeamFlag = flags;
    actions_.opponentFlag = flags;
    actions_.yourTeamName = names;
    actions_.opponentTeamName = names;
}

}  // namespace content
