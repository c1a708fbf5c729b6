/*
 * Runs the overlay GUI in two steps of a frame: beginFrame() routes touches to the retained
 * objects, and render() runs the immediate-mode passes and refills the draw list. Each pass stores
 * its event in current_ and has the engine call the behaviours, whose control calls read current_
 * to tell whether to draw, test for a click or do nothing. Presses are tracked separately by
 * pointers_ for retained objects and by presses_ for immediate controls, so one touch can act on
 * both.
 */
#include "platform/gui/Gui.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace platform {

namespace {

// A box without a background of its own.
constexpr Color boxPanel{0, 0, 0, 0.5f};

GuiEventType guiEventTypeOf(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return GuiEventType::TouchDown;
        case TouchPhase::Ended: return GuiEventType::TouchUp;
        case TouchPhase::Canceled: return GuiEventType::TouchCancel;
        default: return GuiEventType::TouchMove;  // a frame's events are never Stationary
    }
}

}  // namespace

// Both references are kept, so the engine and the input system must outlive this object.
Gui::Gui(Engine& engine, Input& input) : engine_(engine), input_(input) {}

int Gui::screenWidth() const { return input_.screenWidth(); }

int Gui::screenHeight() const { return input_.screenHeight(); }

Vec2 Gui::screen() const { return input_.screenSize(); }

// Only y changes: on a screen 720 pixels high, a touch at y 700 becomes GUI y 20.
Vec2 Gui::toGui(Vec2 touchPosition) const {
    return {touchPosition.x, static_cast<float>(input_.screenHeight()) - touchPosition.y};
}

GuiEvent Gui::toGuiEvent(const TouchEvent& event) const {
    return {guiEventTypeOf(event.phase), toGui(event.position), event.fingerId};
}

GameObject* Gui::hitTest(Vec2 point) {
    if (GameObject* onUi = ui_.hitTest(point, screen())) return onUi;
    return viewport_.hitTest(point, screen());
}

void Gui::beginFrame() {
    viewport_.showJoysticks(engine_.structureVersion());
    for (const TouchEvent& event : input_.touchEvents()) {
        GameObject* hit = hitTest(toGui(event.position));
        // Selection gets the object actually hit, not the listener found above it, and changes
        // only on a press. A press on nothing passes null.
        if (event.phase == TouchPhase::Began) ui_.selectFrom(hit);
        pointers_.dispatch(event, PointerDispatcher::listenerFor(hit));
    }
}

void Gui::render() {
    if (drawn_) runPass({GuiEventType::Layout, {}, GuiEvent::noFinger});
    for (const TouchEvent& touch : input_.touchEvents()) {
        const GuiEvent event = toGuiEvent(touch);
        // begin() has to come before the pass so that the finger's record is current when controls
        // read it. end() has to come after, because releasedInside() still needs the record of the
        // lifting finger during its TouchUp pass.
        presses_.begin(event);
        runPass(event);
        presses_.end(event);
    }
    // Cleared even when drawing is off, so nothing stays from a frame drawn before
    // setDrawn(false).
    drawList_.clear();
    if (drawn_) {
        viewport_.draw(drawList_, screen());
        ui_.draw(drawList_, screen());
    }
    if (drawn_) runPass({GuiEventType::Repaint, {}, GuiEvent::noFinger});
    // Returns the type to None, which is how inPass() recognises a call made after the passes.
    current_ = {};
}

void Gui::runPass(const GuiEvent& event) {
    current_ = event;
    engine_.runGuiPass();
}

// pointers_ holds raw object pointers from one frame to the next, so this must run before the
// object's memory goes.
void Gui::objectDestroyed(GameObject& object) {
    ui_.forget(object);
    viewport_.forget(object);
    pointers_.forget(object);
}

// The warning is given once per Gui, so a misplaced call repeated every frame does not flood the
// log.
bool Gui::inPass() {
    if (current_.type != GuiEventType::None) return true;
    if (!warnedOutsidePass_) {
        Log::warning("immediate-mode GUI calls outside onGUI are ignored");
        warnedOutsidePass_ = true;
    }
    return false;
}

// The Repaint event carries no finger, so the held look comes from the presses still recorded. A
// held control without an active background falls back to the normal one.
void Gui::drawBackground(Rect rect, const GuiStyle& style) {
    const Texture* background =
        style.activeBackground && presses_.heldInside(rect) ? style.activeBackground : style.normalBackground;
    if (background) drawList_.addImage(rect, background, Color::white());
}

// Drawing and clicking happen in different passes of the same frame: Repaint adds the commands and
// returns false, while a TouchUp pass draws nothing and may return true. A tap is therefore
// reported once, although onGUI runs several times.
bool Gui::button(Rect rect, std::string_view label, const GuiStyle& style) {
    if (!inPass()) return false;
    if (drawing()) {
        drawBackground(rect, style);
        drawList_.addText(rect, label, style.fontSize, style.textColor, style.alignment);
    }
    return presses_.releasedInside(rect, current_);
}

bool Gui::button(Rect rect, const Texture* picture, const GuiStyle& style) {
    if (!inPass()) return false;
    if (drawing()) {
        drawBackground(rect, style);
        if (picture) drawList_.addImage(rect, picture, Color::white());
    }
    return presses_.releasedInside(rect, current_);
}

void Gui::label(Rect rect, std::string_view text, const GuiStyle& style) {
    if (inPass() && drawing()) drawList_.addText(rect, text, style.fontSize, style.textColor, style.alignment);
}

void Gui::drawTexture(Rect rect, const Texture* texture, Color tint) {
    if (inPass() && drawing() && texture) drawList_.addImage(rect, texture, tint);
}

void Gui::box(Rect rect, std::string_view text, const GuiStyle& style) {
    if (!inPass() || !drawing()) return;
    if (style.normalBackground)
        drawList_.addImage(rect, style.normalBackground, Color::white());
    else
        drawList_.addImage(rect, nullptr, boxPanel);
    // Added after the panel so that it lies on top. An empty text adds no command, which leaves a
    // plain panel.
    drawList_.addText(rect, text, style.fontSize, style.textColor, style.alignment);
}

}  // namespace platform
