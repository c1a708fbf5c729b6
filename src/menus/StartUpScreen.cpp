/*
 * Counts frame time on a slider and asks for the main menu once when it is full; the constructor
 * registers the banner call by name so that start() can invoke it after a delay.
 */
#include "menus/StartUpScreen.h"

#include "match/AdvertService.h"
#include "match/SceneNames.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiSlider.h"

namespace game {

StartUpScreen::StartUpScreen() { registerCall("showBanner", [this] { showBanner(); }); }

void StartUpScreen::start() { invoke("showBanner", bannerDelay); }

void StartUpScreen::update() {
    if (!loadingSlider) return;
    loadingSlider->setValue(loadingSlider->value() + clock().deltaTime());
    // The exact comparison relies on the slider holding at its maximum: 5.99 plus 0.02 must give
    // 6, not 6.01.
    if (loadingSlider->value() == loadedValue && !menuRequested_) {
        menuRequested_ = true;
        engine().loadScene(SceneNames::mainMenu);
    }
}

void StartUpScreen::showBanner() {
    if (AdvertService* adverts = AdvertService::current()) adverts->showBannerAtBottomCenter();
}

}  // namespace game
