#pragma once

namespace platform {
class Engine;
}

namespace game {
class AdvertManager;
}

namespace content {

// The advert manager with the studio's house adverts and the stand-in networks as the
// environment sets them (TOUCHLINE_ADVERTS). For every scene that can be the first of a
// run; a second one removes itself.
game::AdvertManager& placeAdverts(platform::Engine& engine);

// The main menu's cross-promotion panels: the studio's other games, their pictures and
// store pages.
void placeCrossPromotion(platform::Engine& engine);

}  // namespace content
