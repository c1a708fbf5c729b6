#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class UiSlider;
}

namespace game {

// The start-up screen: its loading bar fills with the seconds that pass, and the main menu
// loads when the bar is full. The bar's maximum (6) is where its value stops, so the menu
// comes after six seconds whatever the frame rate. A banner advert shows after 4 seconds.
class StartUpScreen : public platform::Behaviour {
public:
    static constexpr float bannerDelay = 4.0f;
    // The value at which the main menu loads; the bar's maximum.
    static constexpr float loadedValue = 6.0f;

    platform::UiSlider* loadingSlider = nullptr;

    StartUpScreen();
    void start() override;
    void update() override;
    void showBanner();

private:
    bool menuRequested_ = false;
};

}  // namespace game
