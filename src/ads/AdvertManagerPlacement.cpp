/*
 * Builds the adverts' objects: one parent with the AdvertScreen and the manager, and under it a
 * canvas with the banner and the cover. The AdvertScreen comes first, because the builders fill in
 * its pointers and the three networks are constructed with it. Banner and cover start inactive;
 * the screen switches them on when a network has something to show.
 */
#include "ads/AdvertManagerPlacement.h"

#include "ads/AdvertManager.h"
#include "ads/AdvertScreen.h"
#include "ads/AdvertUi.h"
#include "ads/StandInBannerNetwork.h"
#include "ads/StandInSplashNetwork.h"
#include "ads/StandInVideoNetwork.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiButton.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRect.h"

namespace game {

namespace {
using platform::GameObject;

// Above every screen and dialog of the game.
constexpr int advertSortOrder = 1000;
constexpr platform::Color coverColor{0, 0, 0, 0.85f};
// Four fifths of the 1280 x 720 reference screen each way.
constexpr platform::Vec2 cardSize{1024, 576};
constexpr platform::Vec2 captionSize{420, 44};
constexpr platform::Vec2 closeSize{72, 72};
constexpr int captionFontSize = 26;

// No place or size is set here: AdvertScreen::showBanner works out both from the layout each time.
void placeBanner(platform::Engine& engine, GameObject& canvas, AdvertScreen& screen) {
    GameObject& banner = engine.createObject("AdvertBanner", &canvas.transform());
    screen.bannerPlace = &banner.addComponent<platform::UiRect>();
    screen.bannerPicture = &banner.addComponent<platform::UiImage>();
    screen.banner = &banner;
    banner.setActive(false);
}

// Card, caption and close control hang under the cover, so switching the cover alone shows or
// hides the whole advert.
void placeCover(platform::Engine& engine, GameObject& canvas, AdvertScreen& screen) {
    GameObject& cover = engine.createObject("AdvertCover", &canvas.transform());
    cover.addComponent<platform::UiRect>();
    cover.addComponent<platform::UiImage>().setColor(coverColor);
    screen.cover = &cover;

    GameObject& card = placeAdvertBox(engine, "AdvertCard", cover, {0.5f, 0.5f}, cardSize);
    screen.card = &card.addComponent<platform::UiImage>();
    card.addComponent<platform::UiButton>().setOnClick([&screen](const std::string&) { screen.clickCard(); }, "card");

    GameObject& caption = placeAdvertBox(engine, "AdvertCaption", card, {0, 0}, captionSize);
    // Replaces the centred offsets, so the box sits inside the corner: 12 to 432 across and 12 to
    // 56 down from the card's top left.
    caption.getComponent<platform::UiRect>()->setOffsets({12, 12}, captionSize + platform::Vec2{12, 12});
    caption.addComponent<platform::UiImage>().setColor({0, 0, 0, 0.6f});
    screen.caption = &addAdvertText(caption, "", captionFontSize, platform::Color::white());

    GameObject& close = placeAdvertBox(engine, "AdvertClose", card, {1, 0}, closeSize);
    // From the card's top right: -84 to -12 across, 12 to 84 down.
    close.getComponent<platform::UiRect>()->setOffsets({-closeSize.x - 12, 12}, {-12, closeSize.y + 12});
    close.addComponent<platform::UiImage>().setSprite(screen.houseAdverts.closeControl);
    close.addComponent<platform::UiButton>().setOnClick([&screen](const std::string&) { screen.closeFullScreen(); },
                                                        advertCloseControl);
    screen.closeControl = &close;
    cover.setActive(false);
}
}  // namespace

AdvertManager& placeAdvertManager(platform::Engine& engine, const HouseAdverts& houseAdverts,
                                  const StandInNetworkSettings& settings) {
    GameObject& object = engine.createObject("AdvertManager");
    auto& screen = object.addComponent<AdvertScreen>();
    // Must come before placeCover, which reads the close control's sprite from here.
    screen.houseAdverts = houseAdverts;
    GameObject& canvas = placeAdvertCanvas(engine, "AdvertCanvas", advertSortOrder, &object);
    placeBanner(engine, canvas, screen);
    placeCover(engine, canvas, screen);

    auto& manager = object.addComponent<AdvertManager>();
    manager.screen = &screen;
    manager.networks.video = std::make_unique<StandInVideoNetwork>(screen, settings);
    manager.networks.banner = std::make_unique<StandInBannerNetwork>(screen, settings);
    // Of the three, only the splash network is handed a way to end the game. The callback holds
    // the engine by reference, so the engine must outlive it.
    manager.networks.splash =
        std::make_unique<StandInSplashNetwork>(screen, settings, [&engine] { engine.requestQuit(); });
    return manager;
}

}  // namespace game
