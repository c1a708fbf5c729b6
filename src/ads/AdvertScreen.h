#pragma once

#include "ads/BannerLayout.h"
#include "ads/GameFreeze.h"
#include "ads/HouseAdverts.h"
#include "platform/core/Behaviour.h"
#include "platform/gui/Sprite.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class UiImage;
class UiRect;
class UiText;
}  // namespace platform

namespace game {

// A full-screen advert as a network asks for it.
struct FullScreenAdvert {
    platform::Sprite picture;
    // Over the card's top-left corner: "Advert", "Test advert".
    std::string caption;
    // Real seconds until the close control shows.
    float closeDelay = 3;
    // A video's length in real seconds; 0 for a still card.
    float playLength = 0;
    std::function<void()> onShown;
    std::function<void()> onClicked;
    // playedToEnd: a video was watched to its end (always true for a still card).
    std::function<void(bool playedToEnd)> onClosed;
};

// Draws what the networks show, over every scene: one full-screen advert at a time (others
// wait their turn) and the banner strip. While a full-screen advert is up the game below
// is frozen (GameFreeze), the fingers that were down are let go, and the advert's cover
// catches every touch, so nothing below it hears of them; its close control, which shows
// after the advert's delay, or the back key once it shows, gives the game back. Times are
// real seconds: the game clock stands still meanwhile.
//
// It lives on the advert manager's object, kept across loads, with the UI the placement
// gives it.
class AdvertScreen : public platform::Behaviour {
public:
    HouseAdverts houseAdverts;
    platform::GameObject* cover = nullptr;
    platform::UiImage* card = nullptr;
    platform::UiText* caption = nullptr;
    platform::GameObject* closeControl = nullptr;
    platform::GameObject* banner = nullptr;
    platform::UiImage* bannerPicture = nullptr;
    platform::UiRect* bannerPlace = nullptr;

    void showFullScreen(FullScreenAdvert advert);
    // A full-screen advert is up, or waits to come up, or closed in this frame: the key or
    // tap that closed it is the advert's, whichever behaviour hears of it later in the frame.
    bool coversTheGame() const { return showing_ || closing_ || !waiting_.empty(); }
    bool closeControlShows() const { return showing_ && shownFor_ >= current_.closeDelay; }
    // What the close control does; nothing before it shows.
    void closeFullScreen();
    // What tapping the card does.
    void clickCard();

    void showBanner(BannerLayout layout, platform::Sprite picture);
    void hideBanner();
    bool bannerShows() const;

    // The next house card and banner, in turn.
    const platform::Sprite& nextCard();
    const platform::Sprite& nextBanner(BannerLayout layout);

    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void bringUpNext();
    void letGoOfFingers();
    void refreshCaption();

    std::deque<FullScreenAdvert> waiting_;
    FullScreenAdvert current_;
    bool showing_ = false;
    bool closing_ = false;
    float shownFor_ = 0;
    int shownWholeSeconds_ = -1;
    std::size_t nextCard_ = 0;
    std::size_t nextBanner_ = 0;
    GameFreeze freeze_;
};

}  // namespace game
