#pragma once

#include "ads/SplashTheme.h"
#include "platform/gui/Sprite.h"

#include <vector>

namespace game {

// The studio's own adverts that the stand-in networks show, as the content kit paints
// them: full-screen cards taken in turn, banner strips taken in turn (standard ones, and
// wide ones for the layouts that span the screen), the splash advert in
// each theme, the card shown on leaving the game and the close control.
struct HouseAdverts {
    std::vector<platform::Sprite> cards;
    std::vector<platform::Sprite> banners;
    std::vector<platform::Sprite> wideBanners;
    platform::Sprite darkSplash;
    platform::Sprite lightSplash;
    platform::Sprite exitCard;
    platform::Sprite closeControl;

    const platform::Sprite& splash(SplashTheme theme) const {
        return theme == SplashTheme::Light ? lightSplash : darkSplash;
    }
};

}  // namespace game
