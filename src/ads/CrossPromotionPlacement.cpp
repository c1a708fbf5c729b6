/*
 * Builds the cross-promotion canvas in code and returns pointers to its two working components.
 * placePicture fills one picture component with the games' pictures and links; placeButtons makes
 * one button for each game in a shared row. Both take the games in the order given, and the
 * components rely on that order afterwards.
 */
#include "ads/CrossPromotionPlacement.h"

#include "ads/AdvertUi.h"
#include "ads/CrossPromotionPicture.h"
#include "ads/MoreGamesButtons.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiButton.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRect.h"

namespace game {

namespace {
using platform::GameObject;

// Over the menu's own screen.
constexpr int panelSortOrder = 20;
// Along the right edge, clear of a menu's controls in the middle.
constexpr float panelColumn = 0.915f;
constexpr platform::Vec2 pictureSize{180, 180};
constexpr platform::Vec2 buttonSize{96, 96};
// Centre to centre: with buttons 96 wide this leaves 12 between neighbours.
constexpr float buttonGap = 108;

CrossPromotionPicture& placePicture(platform::Engine& engine, GameObject& canvas,
                                    const std::vector<PromotedGame>& games) {
    GameObject& object = placeAdvertBox(engine, "CompanyAds", canvas, {panelColumn, 0.68f}, pictureSize);
    object.addComponent<platform::UiImage>();
    auto& picture = object.addComponent<CrossPromotionPicture>();
    for (const PromotedGame& game : games) {
        // Both lists grow together, so one index finds a game's picture and its link.
        picture.gamePictures.push_back(game.picture);
        picture.storeLinks.push_back(game.storeLink);
    }
    // The handler holds a reference to the picture component, which sits on the same object as the
    // button.
    object.addComponent<platform::UiButton>().setOnClick([&picture](const std::string&) { picture.openStorePage(); },
                                                         "store");
    return picture;
}

MoreGamesButtons& placeButtons(platform::Engine& engine, GameObject& canvas, const std::vector<PromotedGame>& games,
                               float switchSeconds) {
    GameObject& row = placeAdvertBox(engine, "MoreGames", canvas, {panelColumn, 0.4f}, {buttonSize.x, buttonSize.y});
    auto& buttons = row.addComponent<MoreGamesButtons>();
    buttons.switchPeriod = switchSeconds;
    // Rounds down, as MoreGamesButtons::showHalf does, so both split the list at the same button.
    // With 5 games half is 2: games 0 and 1 take places 0 and 1, then games 2, 3 and 4 take places
    // 0, 1 and 2.
    const std::size_t half = games.size() / 2;
    for (std::size_t i = 0; i < games.size(); ++i) {
        // Each half fills the same places, so the two halves take turns in one row.
        const std::size_t place = i < half ? i : i - half;
        GameObject& button = placeAdvertBox(engine, "MoreGame" + std::to_string(i + 1), row, {0.5f, 0.5f}, buttonSize);
        // Offsets run from the middle of the row, and each further place lies 108 to the left:
        // place 0 spans -48 to 48, place 1 spans -156 to -60.
        button.getComponent<platform::UiRect>()->setOffsets(
            {-buttonSize.x / 2 - buttonGap * static_cast<float>(place), -buttonSize.y / 2},
            {buttonSize.x / 2 - buttonGap * static_cast<float>(place), buttonSize.y / 2});
        button.addComponent<platform::UiImage>().setSprite(games[i].picture);
        button.addComponent<platform::UiButton>().setOnClick(
            [&buttons](const std::string& link) { buttons.openGame(link); }, games[i].storeLink);
        // Added in the order of the games, because showHalf tells the halves apart by index alone.
        buttons.gameButtons.push_back(&button);
        // The row starts with the first half, which the first switch shows again.
        if (i >= half) button.setActive(false);
    }
    return buttons;
}
}  // namespace

CrossPromotionPanels placeCrossPromotionPanels(platform::Engine& engine, const std::vector<PromotedGame>& games,
                                               float switchSeconds) {
    GameObject& canvas = placeAdvertCanvas(engine, "CrossPromotion", panelSortOrder);
    CrossPromotionPanels panels;
    panels.picture = &placePicture(engine, canvas, games);
    panels.buttons = &placeButtons(engine, canvas, games, switchSeconds);
    return panels;
}

}  // namespace game
