#include "ads/AdvertScreen.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRect.h"
#include "platform/gui/UiText.h"
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// In the canvas's reference pixels (1280 x 720): the banner network's standard banner and
// the height of one that spans the screen.
constexpr platform::Vec2 standardBannerSize{360, 56};
constexpr float fullWidthBannerHeight = 56;

void setActive(platform::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->setActive(active);
}
}  // namespace

void AdvertScreen::showFullScreen(FullScreenAdvert advert) {
    waiting_.push_back(std::move(advert));
    if (!showing_ && !closing_) bringUpNext();
}

void AdvertScreen::bringUpNext() {
    if (waiting_.empty()) return;
    current_ = std::move(waiting_.front());
    waiting_.pop_front();
    showing_ = true;
    shownFor_ = 0;
    shownWholeSeconds_ = -1;
    if (card) card->setSprite(current_.picture);
    setActive(closeControl, current_.closeDelay <= 0);
    setActive(cover, true);
    refreshCaption();
    freeze_.begin(engine());
    letGoOfFingers();
    if (current_.onShown) current_.onShown();
}

// A finger held on a game control when the advert comes up would otherwise still hold it
// when the advert goes.
void AdvertScreen::letGoOfFingers() {
    if (auto* input = engine().system<platform::Input>()) input->cancelAllTouches();
}

void AdvertScreen::closeFullScreen() {
    if (!closeControlShows()) return;
    showing_ = false;
    closing_ = true;
    setActive(cover, false);
}

void AdvertScreen::clickCard() {
    if (showing_ && current_.onClicked) current_.onClicked();
}

void AdvertScreen::update() {
    if (!showing_) return;
    freeze_.hold(engine());
    shownFor_ += clock().unscaledDeltaTime();
    if (closeControlShows()) setActive(closeControl, true);
    refreshCaption();
    auto* input = engine().system<platform::Input>();
    if (input && input->backKeyDown()) closeFullScreen();
}

// The game gets its speed and controls back only after every update of the frame in which
// the advert closed has run with the game still held, so the tap that closed it reaches
// nothing below.
void AdvertScreen::lateUpdate() {
    if (!closing_) return;
    closing_ = false;
    freeze_.end(engine());
    const bool playedToEnd = shownFor_ >= current_.playLength;
    auto onClosed = std::move(current_.onClosed);
    current_ = {};
    if (onClosed) onClosed(playedToEnd);
    if (!showing_) bringUpNext();
}

void AdvertScreen::onDestroy() { freeze_.end(engine()); }

void AdvertScreen::refreshCaption() {
    if (!caption) return;
    if (current_.playLength <= 0) {
        caption->setText(current_.caption);
        return;
    }
    const int left = static_cast<int>(std::ceil(std::max(0.0f, current_.playLength - shownFor_)));
    if (left == shownWholeSeconds_) return;
    shownWholeSeconds_ = left;
    caption->setText(current_.caption + "  " + std::to_string(left) + " s");
}

void AdvertScreen::showBanner(BannerLayout layout, platform::Sprite picture) {
    if (!banner || !bannerPlace) return;
    const float x = horizontalAnchor(layout);
    const float y = sitsAtTheTop(layout) ? 0.0f : 1.0f;
    if (spansTheWidth(layout)) {
        bannerPlace->setAnchors({0, y}, {1, y});
        bannerPlace->setOffsets({0, -y * fullWidthBannerHeight}, {0, (1 - y) * fullWidthBannerHeight});
    } else {
        bannerPlace->setAnchors({x, y}, {x, y});
        bannerPlace->setOffsets({-x * standardBannerSize.x, -y * standardBannerSize.y},
                                {(1 - x) * standardBannerSize.x, (1 - y) * standardBannerSize.y});
    }
    if (bannerPicture) bannerPicture->setSprite(std::move(picture));
    setActive(banner, true);
}

void AdvertScreen::hideBanner() { setActive(banner, false); }

bool AdvertScreen::bannerShows() const { return banner && banner->activeSelf(); }

const platform::Sprite& AdvertScreen::nextCard() {
    static const platform::Sprite none;
    if (houseAdverts.cards.empty()) return none;
    return houseAdverts.cards[nextCard_++ % houseAdverts.cards.size()];
}

// A wide layout takes a wide banner, if there are any, so the lettering is not stretched.
const platform::Sprite& AdvertScreen::nextBanner(BannerLayout layout) {
    static const platform::Sprite none;
    const bool wide = spansTheWidth(layout) && !houseAdverts.wideBanners.empty();
    const std::vector<platform::Sprite>& banners = wide ? houseAdverts.wideBanners : houseAdverts.banners;
    if (banners.empty()) return none;
    return banners[nextBanner_++ % banners.size()];
}

}  // namespace game
