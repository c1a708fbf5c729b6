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
    for (const auto& object : engine_.objects()) {
        auto* button = object->getComponent<UiButton>();
        if (!button || button->argument() != action || !button->isActiveAndEnabled()) continue;
        const Rect rect = game::screenRectOf(*object, input->screenSize());
        // Touches count from the bottom of the screen, the GUI from the top.
        const Vec2 centre{rect.x + rect.width / 2, input->screenSize().y - (rect.y + rect.height / 2)};
        input->pressTouch(finger, centre);
        input->releaseTouch(finger);
        return true;
    }
    return false;
}

bool MenuPilot::getPastAdverts() {
    if (tap(game::consentDeclineControl)) return true;
    if (!game::AdvertService::gameIsCovered()) return false;
    tap(game::advertCloseControl);
    return true;
}

}  // namespace app
