#pragma once

namespace platform {
class Engine;
}

namespace game {
class AdvertManager;
class ConsentDialog;
enum class ConsentDialogUse;
}  // namespace game

namespace content {

// The advert manager with the studio's house adverts and the stand-in networks as the
// environment sets them (TOUCHLINE_ADVERTS). For every scene that can be the first of a
// run; a second one removes itself.
game::AdvertManager& placeAdverts(platform::Engine& engine);

class MenuScreen;

// The question whether the advert networks may use the player's data, over the screen, with
// its controls in the screen's keyboard order (Decline first: a stray Return agrees to
// nothing).
game::ConsentDialog& placeConsentQuestion(const MenuScreen& screen, game::ConsentDialogUse use);

// The main menu's cross-promotion panels: the studio's other games, their pictures and
// store pages.
void placeCrossPromotion(platform::Engine& engine);

}  // namespace content
