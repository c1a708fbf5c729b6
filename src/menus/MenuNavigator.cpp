/*
 * Turns key presses into selection moves and clicks on a screen's controls. In a frame, update
 * finds the panel on top, gathers the controls reachable under it, makes sure one is selected,
 * applies an arrow key, tints the controls and lastly clicks. The selection itself lives in the
 * platform's Gui, so it is looked up again among the reachable controls. start must run first, as
 * it fetches the Gui and records the tints.
 */
#include "menus/MenuNavigator.h"

#include "match/AdvertService.h"
#include "platform/core/Engine.h"
#include "platform/core/Vec2.h"
#include "platform/gui/Gui.h"
#include "platform/gui/UiButton.h"
#include "menus/UiLayout.h"
#include "platform/gui/UiImage.h"
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace game {

namespace {

using platform::Key;
using platform::Rect;
using platform::Vec2;

bool isUnder(const platform::GameObject& object, const platform::GameObject& panel) {
    // The walk begins at the object itself, so a control that is itself the panel counts as under
    // it.
    for (const platform::Transform* t = &object.transform(); t; t = t->parent())
        if (&t->gameObject() == &panel) return true;
    return false;
}

bool canBePressed(const platform::UiButton* control) {
    return control && control->isActiveAndEnabled();
}

Vec2 centreOf(Rect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

}  // namespace

void MenuNavigator::start() {
    gui_ = engine().system<platform::Gui>();
    ownTints_.clear();
    for (platform::UiButton* control : controls) {
        platform::UiImage* image = control ? control->image() : nullptr;
        // A control that is null or has no image still gets an entry, as showSelection matches
        // tints to controls by index.
        ownTints_.push_back(image ? image->color() : platform::Color::white());
    }
}

platform::UiButton* MenuNavigator::selectedControl() const {
    if (!gui_) return nullptr;
    std::vector<platform::UiButton*> reachable;
    // Uses its own list, because this const method can be called between updates and must leave
    // reachable_ alone.
    collectReachableControls(panelUp(), reachable);
    return selectedAmong(reachable);
}

platform::UiButton* MenuNavigator::selectedAmong(const std::vector<platform::UiButton*>& reachable) const {
    const platform::UiElement* selected = gui_->ui().selected();
    for (platform::UiButton* control : reachable)
        if (control == selected) return control;
    return nullptr;
}

const platform::GameObject* MenuNavigator::panelUp() const {
    // A panel that is active itself but sits under a hidden parent does not count as up.
    for (const SceneObjectRef& panel : modalPanels)
        if (platform::GameObject* object = panel.get(); object && object->activeInHierarchy()) return object;
    return nullptr;
}

void MenuNavigator::collectReachableControls(const platform::GameObject* panel,
                                             std::vector<platform::UiButton*>& reachable) const {
    reachable.clear();
    // Keeps the order of `controls`, which makes the first entry the one update falls back to.
    for (platform::UiButton* control : controls)
        if (canBePressed(control) && (!panel || isUnder(control->gameObject(), *panel))) reachable.push_back(control);
}

// The keys are not the screen's while a full-screen advert covers it. Selecting and tinting
// show or hide nothing, so the panel up and the reachable controls hold for the whole frame.
void MenuNavigator::update() {
    auto* input = engine().system<platform::Input>();
    if (!input || !gui_ || AdvertService::gameIsCovered()) return;
    const platform::GameObject* panel = panelUp();
    collectReachableControls(panel, reachable_);
    const std::vector<platform::UiButton*>& reachable = reachable_;
    platform::UiButton* current = selectedAmong(reachable);
    // Also moves the selection when a panel comes up over the selected control, since that control
    // is no longer reachable.
    if (!current && !reachable.empty()) select(current = reachable.front());

    std::optional<Direction> direction;
    // If several directions go down in one frame, the last test that matches wins: Left with Down
    // moves down.
    if (input->getKeyDown(Key::LeftArrow) || input->getKeyDown(Key::A)) direction = Direction::Left;
    if (input->getKeyDown(Key::RightArrow) || input->getKeyDown(Key::D)) direction = Direction::Right;
    if (input->getKeyDown(Key::UpArrow) || input->getKeyDown(Key::W)) direction = Direction::Up;
    if (input->getKeyDown(Key::DownArrow) || input->getKeyDown(Key::S)) direction = Direction::Down;
    // `current` follows the move, so a press in the same frame clicks the newly selected control.
    // With nothing that way the selection stays.
    if (direction && current)
        if (platform::UiButton* next = nearestFrom(*current, *direction, reachable)) select(current = next);

    showSelection(selectedAmong(reachable));
    // The wait restarts when one panel replaces another; a panel that came up at 12.0 takes
    // presses from 12.4. With no panel up there is no wait, and arrow keys work throughout.
    if (panel != lastPanelUp_) {
        lastPanelUp_ = panel;
        panelUpSince_ = clock().unscaledTime();
    }
    const bool settled = !lastPanelUp_ || clock().unscaledTime() - panelUpSince_ >= panelSettleSeconds;
    const bool press = input->getKeyDown(Key::Return) || input->getKeyDown(Key::Space) || input->getKeyDown(Key::J);
    // Comes last, as what the click sets off may hide controls or panels that the lists above were
    // built from.
    if (press && current && settled) current->click();
}

// The closest control whose centre lies that way, counting a sideways step twice as far as a
// step straight on, so a row's neighbour beats a control diagonally nearer.
platform::UiButton* MenuNavigator::nearestFrom(const platform::UiButton& from, Direction direction,
                                               const std::vector<platform::UiButton*>& candidates) const {
    const Vec2 origin = centreOf(screenRectOf(from));
    platform::UiButton* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (platform::UiButton* candidate : candidates) {
        if (candidate == &from) continue;
        const Vec2 offset = centreOf(screenRectOf(*candidate)) - origin;
        const bool horizontal = direction == Direction::Left || direction == Direction::Right;
        // Screen y grows downwards, so Up, like Left, is the negative direction; the sign makes
        // `along` positive for controls lying that way.
        const float sign = direction == Direction::Left || direction == Direction::Up ? -1.0f : 1.0f;
        const float along = (horizontal ? offset.x : offset.y) * sign;
        const float across = std::fabs(horizontal ? offset.y : offset.x);
        // Controls level with this one, or less than about a pixel ahead, do not count as lying
        // that way.
        if (along <= 1.0f) continue;
        // Going right, a control 100 ahead in the row scores 100, while one 60 ahead and 30 below
        // scores 60 + 2 * 30 = 120 and loses, though it is nearer. On a tie the earlier candidate
        // stays.
        const float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

Rect MenuNavigator::screenRectOf(const platform::UiButton& control) const {
    const Vec2 screen{static_cast<float>(gui_->screenWidth()), static_cast<float>(gui_->screenHeight())};
    // The qualifier is needed: the bare name would find this member function instead of the free
    // one.
    return game::screenRectOf(control.gameObject(), screen);
}

void MenuNavigator::select(platform::UiButton* control) { gui_->ui().setSelected(control); }

void MenuNavigator::showSelection(const platform::UiButton* selected) {
    for (std::size_t i = 0; i < controls.size() && i < ownTints_.size(); ++i) {
        platform::UiImage* image = controls[i] ? controls[i]->image() : nullptr;
        if (!image) continue;
        // Starts from the recorded tint each time, so the multiplications do not build up over
        // frames and a control regains its own colour when deselected.
        platform::Color tint = ownTints_[i];
        // Tested before the selection, so a selected control still darkens while pressed.
        if (controls[i]->isPressed())
            tint = tint * pressedTint;
        else if (controls[i] == selected)
            tint = tint * selectedTint;
        image->setColor(tint);
    }
}

}  // namespace game
