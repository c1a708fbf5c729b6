#pragma once

#include "platform/gui/Sprite.h"

#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace game {

class CrossPromotionPicture;
class MoreGamesButtons;

// One of the studio's other games as the menus advertise it.
struct PromotedGame {
    platform::Sprite picture;
    std::string storeLink;
};

struct CrossPromotionPanels {
    CrossPromotionPicture* picture = nullptr;
    MoreGamesButtons* buttons = nullptr;
};

// The object "CrossPromotion": a canvas with a small cycling picture of the games at the
// bottom right, and a row of more-games buttons above it that shows half the games at a
// time, switching every switchSeconds.
CrossPromotionPanels placeCrossPromotionPanels(platform::Engine& engine, const std::vector<PromotedGame>& games,
                                               float switchSeconds);

}  // namespace game
