/*
 * Puts the adverts, the consent question and the cross-promotion panels into a scene by handing
 * the game's placement functions what the content side holds. The pictures come from the shared
 * HouseAdvertPictures: houseAdverts wraps each one into the game's advert types for placeAdverts,
 * and placeCrossPromotion pairs each promoted game's picture with its store link. The consent
 * question needs a MenuScreen that already exists, since its controls and panel are added to that
 * screen's navigator.
 */
#include "content/scenes/AdvertsPlacement.h"

#include "ads/AdvertManager.h"
#include "ads/AdvertManagerPlacement.h"
#include "ads/ConsentDialog.h"
#include "ads/ConsentDialogPlacement.h"
#include "ads/CrossPromotionPlacement.h"
#include "content/pictures/HouseAdvertPictures.h"
#include "content/scenes/MenuScreen.h"
#include "menus/MenuNavigator.h"

namespace content {

namespace {
// How long each half of the more-games buttons shows.
constexpr float moreGamesSwitchSeconds = 4;

game::HouseAdverts houseAdverts() {
    const HouseAdvertPictures& pictures = HouseAdvertPictures::shared();
    game::HouseAdverts adverts;
    for (const auto& card : pictures.cards()) adverts.cards.push_back({card});
    for (const auto& banner : pictures.banners()) adverts.banners.push_back({banner});
    for (const auto& banner : pictures.wideBanners()) adverts.wideBanners.push_back({banner});
    adverts.darkSplash = {pictures.darkSplash()};
    adverts.lightSplash = {pictures.lightSplash()};
    adverts.exitCard = {pictures.exitCard()};
    adverts.closeControl = {pictures.closeControl()};
    return adverts;
}
}  // namespace

game::AdvertManager& placeAdverts(platform::Engine& engine) {
    return game::placeAdvertManager(engine, houseAdverts(), game::StandInNetworkSettings::fromEnvironment());
}

game::ConsentDialog& placeConsentQuestion(const MenuScreen& screen, game::ConsentDialogUse use) {
    game::ConsentDialog& dialog = game::placeConsentDialog(screen.engine(), use);
    game::MenuNavigator& keys = screen.navigator();
    // Any of the three may be null and is then left out, so the navigator gets no empty entries.
    // The rest are appended, behind whatever controls are already registered there.
    for (platform::UiButton* control : {dialog.declineControl, dialog.acceptControl, dialog.openControl})
        if (control) keys.controls.push_back(control);
    keys.modalPanels.emplace_back(dialog.panel);
    return dialog;
}

void placeCrossPromotion(platform::Engine& engine) {
    std::vector<game::PromotedGame> games;
    for (const auto& game : HouseAdvertPictures::shared().promotedGames())
        games.push_back({{game.picture}, game.storeLink});
    game::placeCrossPromotionPanels(engine, games, moreGamesSwitchSeconds);
}

}  // namespace content
