#pragma once

#include "match/SceneObjectRef.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Rect.h"

#include <vector>

namespace platform {
class Gui;
class UiButton;
}  // namespace platform

namespace game {

// Keyboard and gamepad on a screen of touch controls: the arrows (WASD, a gamepad's d-pad)
// move the selection to the nearest control in that direction, and Return, Space or the
// gamepad's A (which the desktop shell sends as J) press the selected one, as a finger's tap
// would. The selection is the platform's selected element, which a touch also sets, and it
// shows: the selected control is tinted and a pressed one darkened.
//
// While one of the modal panels is up, only its own controls can be selected. Controls that
// are hidden are skipped; with nothing selected, the first shown control is. A panel that has
// just come up takes no key press for a moment (in real seconds, as the pause stops the game
// clock), so that the pass key held as the half ends does not press "Second Half".
class MenuNavigator : public platform::Behaviour {
public:
    // In the order the selection starts from.
    std::vector<platform::UiButton*> controls;
    // Panels that lie over the screen (quit, pause, the end-of-half dialogs); when several
    // are up, the first of them holds the selection.
    std::vector<SceneObjectRef> modalPanels;

    static constexpr platform::Color selectedTint{1.0f, 0.86f, 0.35f, 1};
    static constexpr platform::Color pressedTint{0.65f, 0.65f, 0.65f, 1};
    static constexpr float panelSettleSeconds = 0.4f;

    void start() override;
    void update() override;

    // The control selected now, if it is one of this screen's and can be pressed.
    platform::UiButton* selectedControl() const;

private:
    enum class Direction { Left, Right, Up, Down };

    // The panel that holds the selection now, or none.
    const platform::GameObject* panelUp() const;
    // The controls that can be pressed now, with the panel up (if any) holding the selection.
    void collectReachableControls(const platform::GameObject* panel, std::vector<platform::UiButton*>& reachable) const;
    platform::UiButton* selectedAmong(const std::vector<platform::UiButton*>& reachable) const;
    platform::UiButton* nearestFrom(const platform::UiButton& from, Direction direction,
                                    const std::vector<platform::UiButton*>& candidates) const;
    platform::Rect screenRectOf(const platform::UiButton& control) const;
    void select(platform::UiButton* control);
    void showSelection(const platform::UiButton* selected);

    platform::Gui* gui_ = nullptr;
    // Each control's own tint, which the selection look replaces for a while.
    std::vector<platform::Color> ownTints_;
    // Kept between frames so that a frame allocates nothing.
    std::vector<platform::UiButton*> reachable_;
    const platform::GameObject* lastPanelUp_ = nullptr;
    float panelUpSince_ = 0;
};

}  // namespace game
