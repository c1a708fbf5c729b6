#pragma once

#include "ads/HouseAdverts.h"
#include "ads/StandInNetworkSettings.h"

namespace platform {
class Engine;
}

namespace game {

class AdvertManager;

// The action of a full-screen advert's close control.
inline constexpr const char* advertCloseControl = "close";

// The object "AdvertManager" with the advert screen and its UI (a canvas above every
// other: the banner strip, and the cover with the card, its caption and close control)
// and the three stand-in networks, which show the house adverts. Place one in every scene
// that can be the first to need adverts; one made when such a scene loads again removes
// itself as it awakes.
AdvertManager& placeAdvertManager(platform::Engine& engine, const HouseAdverts& houseAdverts,
                                  const StandInNetworkSettings& settings);

}  // namespace game
