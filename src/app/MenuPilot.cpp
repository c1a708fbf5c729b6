/*
 * Finds a button by its action string and plays a touch on its centre through the input system, so
 * the game reacts as it would to a real finger. The buttons come from a cached list tied to the
 * engine's structure version, and getting past adverts is built on the same tap.
 */
#include "app/MenuPilot.h"

#include "ads/AdvertManagerPlacement.h"
#include "ads/ConsentDialogPlacement.h"
#include "match/AdvertService.h"
#include "menus/UiLayout.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiButton.h"
#include "platform/input/Input.h"

namespace app {

using namespace platform;

bool MenuPilot::tap(std::string_view action) {
    Input* input = engine_.system<Input>();
    if (!input) return false;
    for (UiButton* button : controls()) {
        if (button->argument() != action || !button->isActiveAndEnabled()) continue;
        const Rect rect = game::screenRectOf(button->gameObject(), input->screenSize());
        // Touches count from the bottom of the screen, the GUI from the top.
        const Vec2 centre{rect.x + rect.width / 2, input->screenSize().y - (rect.y + rect.height / 2)};
        input->pressTouch(finger, centre);
        input->releaseTouch(finger);
        return true;
    }
    return false;
}

const std::vector<UiButton*>& MenuPilot::controls() {
    // The cached pointers are used only while the version matches, so a button removed with its
    // object is never reached through a stale entry.
    if (controlsTakenAt_ == engine_.structureVersion()) return controls_;
    controls_.clear();
    for (const auto& object : engine_.objects())
        if (auto* button = object->getComponent<UiButton>()) controls_.push_back(button);
    controlsTakenAt_ = engine_.structureVersion();
    return controls_;
}

bool MenuPilot::getPastAdverts() {
    if (tap(game::consentDeclineControl)) return true;
    if (!game::AdvertService::gameIsCovered()) return false;
    // The tap's result is ignored: while the game is covered the answer stays true, even before
    // there is a close control to press.
    tap(game::advertCloseControl);
    return true;
}

}  // namespace app
