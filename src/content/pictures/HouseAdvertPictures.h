#pragma once

#include "platform/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Font;
}

namespace content {

// The studio's own adverts for the advert screens, painted once at start-up in the look of
// the pitch-side boards: full-screen cards and banner strips (standard and screen-wide) of the game and the same
// invented sponsors, the splash advert in a dark and a light theme, the card shown on
// leaving the game, the close control, and one picture for each of the studio's other
// games that the menus advertise.
class HouseAdvertPictures {
public:
    static constexpr int cardWidth = 512;
    static constexpr int cardHeight = 288;
    static constexpr int bannerWidth = 512;
    static constexpr int bannerHeight = 80;
    // For the banners that span the screen, as long for their height as one on a 16:9 screen.
    static constexpr int wideBannerWidth = 1024;
    static constexpr int wideBannerHeight = 45;
    static constexpr int closeSize = 64;
    static constexpr int gamePictureSize = 256;

    struct PromotedGame {
        const char* name;
        const char* storeLink;
        std::shared_ptr<platform::Texture> picture;
    };

    // Lettering in the system font; without one the pictures keep their colours and the
    // reason is logged.
    static const HouseAdvertPictures& shared();
    // font may be null: no lettering.
    explicit HouseAdvertPictures(platform::Font* font);

    const std::vector<std::shared_ptr<platform::Texture>>& cards() const { return cards_; }
    const std::vector<std::shared_ptr<platform::Texture>>& banners() const { return banners_; }
    const std::vector<std::shared_ptr<platform::Texture>>& wideBanners() const { return wideBanners_; }
    const std::shared_ptr<platform::Texture>& darkSplash() const { return darkSplash_; }
    const std::shared_ptr<platform::Texture>& lightSplash() const { return lightSplash_; }
    const std::shared_ptr<platform::Texture>& exitCard() const { return exitCard_; }
    const std::shared_ptr<platform::Texture>& closeControl() const { return closeControl_; }
    const std::vector<PromotedGame>& promotedGames() const { return promotedGames_; }

private:
    std::vector<std::shared_ptr<platform::Texture>> cards_;
    std::vector<std::shared_ptr<platform::Texture>> banners_;
    std::vector<std::shared_ptr<platform::Texture>> wideBanners_;
    std::shared_ptr<platform::Texture> darkSplash_;
    std::shared_ptr<platform::Texture> lightSplash_;
    std::shared_ptr<platform::Texture> exitCard_;
    std::shared_ptr<platform::Texture> closeControl_;
    std::vector<PromotedGame> promotedGames_;
};

}  // namespace content
