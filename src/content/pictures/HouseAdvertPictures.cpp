/*
 * Paints the advert pictures with canvas shapes and optional lettering, then keeps them as
 * textures for the life of the program. The first call to shared() loads the system font, and the
 * constructor runs every paint function with it. Each of those fills a canvas, places text through
 * letter() and hands the result to finish(), which sets the name, filter and wrap. Without a font
 * the same path runs and just the text is left out.
 */
#include "content/pictures/HouseAdvertPictures.h"

#include "content/pictures/Canvas.h"
#include "content/pictures/Sponsors.h"
#include "platform/core/Color.h"
#include "platform/core/Log.h"
#include "platform/core/Rect.h"
#include "platform/text/Font.h"

#include <string_view>

namespace content {

using platform::Color;
using platform::Font;
using platform::Rect;
using platform::Texture;
using platform::Vec2;

namespace {

// The studio's other games, with their store pages.
struct OtherGame {
    // Used as the lettering on the picture, in the texture's name and in the PromotedGame entry,
    // which keeps the bare pointer; that works because the table holds string literals.
    const char* name;
    const char* storeLink;
    Color background;
    Color accent;
};
constexpr OtherGame otherGames[] = {
    {"PENALTY KINGS", "https://play.google.com/store/apps/details?id=com.touchlinestudio.penaltykings",
     {0.10f, 0.20f, 0.55f}, {1.0f, 0.84f, 0.10f}},
    {"KEEPER HERO", "https://play.google.com/store/apps/details?id=com.touchlinestudio.keeperhero",
     {0.55f, 0.12f, 0.10f}, {1, 1, 1}},
    {"STREET FIVES", "https://play.google.com/store/apps/details?id=com.touchlinestudio.streetfives",
     {0.15f, 0.15f, 0.17f}, {0.30f, 0.95f, 0.40f}},
    {"FREE KICK ACE", "https://play.google.com/store/apps/details?id=com.touchlinestudio.freekickace",
     {0.05f, 0.45f, 0.45f}, {1.0f, 0.55f, 0.10f}},
    {"GOAL RUSH", "https://play.google.com/store/apps/details?id=com.touchlinestudio.goalrush",
     {0.40f, 0.10f, 0.50f}, {1, 1, 1}},
};

// Frame thickness in pixels, from which letter() also derives its side margins.
constexpr float rim = 6;

// Where the pen starts so that the text's ink is centred on `centre`.
Vec2 centredPen(Font& font, std::string_view text, int pixels, Vec2 centre) {
    // Ink bounds are relative to the pen, and the left one need not be zero. With ink from 2 to
    // 102 and a centre at 256, the pen goes to 204 and the ink covers 206 to 306.
    const Font::InkExtent ink = font.inkExtent(text, pixels);
    return {centre.x - (ink.right + ink.left) / 2, centre.y - (ink.bottom + ink.top) / 2};
}

// The largest size up to `pixels` at which the text fits `width`.
int fittingSize(Font& font, std::string_view text, int pixels, float width) {
    while (pixels > 8 && font.measure(text, pixels) > width) pixels -= 2;
    // The loop gives up once the size is 8 or less, so very long text can still be wider than
    // asked. A size that starts at 8 or below comes back unchanged.
    return pixels;
}

void letter(Canvas& canvas, Font* font, std::string_view text, int pixels, Vec2 centre, Color ink) {
    if (!font) return;
    // Leaves 12 pixels on each side for text centred on the canvas: the rim and as much again. A
    // card 512 wide gives the text 488. Height isn't checked, so callers must pick a size that
    // suits their canvas.
    const int size = fittingSize(*font, text, pixels, static_cast<float>(canvas.width()) - 4 * rim);
    canvas.drawText(*font, text, size, centredPen(*font, text, size, centre), ink);
}

// Every picture here ends in this function, so they share the "adverts/" name prefix and the same
// sampling. Clamping keeps the opposite edge from bleeding in at the border.
std::shared_ptr<Texture> finish(const Canvas& canvas, std::string name) {
    auto texture = canvas.toTexture("adverts/" + std::move(name));
    texture->setFilter(platform::TextureFilter::Trilinear);
    texture->setWrap(platform::TextureWrap::Clamp);
    return texture;
}

void paintFrame(Canvas& canvas, Color background, Color accent) {
    const auto w = static_cast<float>(canvas.width());
    const auto h = static_cast<float>(canvas.height());
    // The accent covers the whole canvas first; the inset background on top leaves a border of it,
    // rim pixels wide.
    canvas.fillRect(Rect(0, 0, w, h), accent);
    canvas.fillRect(Rect(rim, rim, w - 2 * rim, h - 2 * rim),
                    Paint::linear({0, 0}, background, {0, h}, background * 0.7f));
}

std::shared_ptr<Texture> paintCard(const Sponsor& look, Font* font) {
    Canvas canvas(HouseAdvertPictures::cardWidth, HouseAdvertPictures::cardHeight);
    paintFrame(canvas, look.background, look.accent);
    // A dividing line between the lettering, centred at 120, and the tagline, centred at 236.
    // Moving one of the three means checking the other two.
    canvas.fillRect(Rect(rim, 190, HouseAdvertPictures::cardWidth - 2 * rim, 6), look.accent);
    letter(canvas, font, look.lettering, 64, {HouseAdvertPictures::cardWidth / 2.0f, 120}, look.ink);
    letter(canvas, font, look.tagline, 30, {HouseAdvertPictures::cardWidth / 2.0f, 236}, look.ink);
    return finish(canvas, std::string("card ") + look.lettering);
}

std::shared_ptr<Texture> paintBanner(const Sponsor& look, Font* font, int width, int height) {
    Canvas canvas(width, height);
    paintFrame(canvas, look.background, look.accent);
    // Integer arithmetic: a height of 80 gives size 44 and a height of 45 gives 24, before any
    // shrinking to fit the width.
    letter(canvas, font, look.lettering, height * 11 / 20, {width / 2.0f, height / 2.0f}, look.ink);
    // The width in the name tells a sponsor's two banners apart.
    return finish(canvas, std::string("banner ") + std::to_string(width) + " " + look.lettering);
}

std::shared_ptr<Texture> paintSplash(Font* font, Color background, Color ink, const char* name) {
    // The background is given to the canvas directly, so the splash has no frame, unlike the cards
    // and banners.
    Canvas canvas(HouseAdvertPictures::cardWidth, HouseAdvertPictures::cardHeight, background);
    const Vec2 centre{HouseAdvertPictures::cardWidth / 2.0f, 110};
    canvas.fillRing(centre, 52, 60, ink);
    canvas.fillCircle(centre, 20, ink);
    letter(canvas, font, "TOUCHLINE STUDIO", 44, {HouseAdvertPictures::cardWidth / 2.0f, 210}, ink);
    letter(canvas, font, "presents", 24, {HouseAdvertPictures::cardWidth / 2.0f, 255}, ink);
    return finish(canvas, name);
}

std::shared_ptr<Texture> paintExitCard(Font* font) {
    // Colours come from the first entry of the sponsor table, so reordering that table changes the
    // look of this card.
    const Sponsor& game = sponsors[0];
    Canvas canvas(HouseAdvertPictures::cardWidth, HouseAdvertPictures::cardHeight);
    paintFrame(canvas, game.background, game.accent);
    letter(canvas, font, "Thanks for playing!", 48, {HouseAdvertPictures::cardWidth / 2.0f, 100}, game.ink);
    letter(canvas, font, "See you at the next kick-off", 28, {HouseAdvertPictures::cardWidth / 2.0f, 190}, game.accent);
    return finish(canvas, "exit card");
}

std::shared_ptr<Texture> paintCloseControl() {
    constexpr float size = HouseAdvertPictures::closeSize;
    Canvas canvas(HouseAdvertPictures::closeSize, HouseAdvertPictures::closeSize);
    const Vec2 centre{size / 2, size / 2};
    canvas.fillCircle(centre, size / 2 - 1, Color{0, 0, 0, 0.75f});
    // The ring spans radii 27 to 31 on the 64-pixel canvas. The cross's arms end about 16 from the
    // centre, which keeps them clear of it.
    canvas.fillRing(centre, size / 2 - 5, size / 2 - 1, Color::white());
    canvas.strokeLine({size * 0.32f, size * 0.32f}, {size * 0.68f, size * 0.68f}, 6, Color::white());
    canvas.strokeLine({size * 0.68f, size * 0.32f}, {size * 0.32f, size * 0.68f}, 6, Color::white());
    return finish(canvas, "close");
}

std::shared_ptr<Texture> paintGamePicture(const OtherGame& game, Font* font) {
    constexpr float size = HouseAdvertPictures::gamePictureSize;
    Canvas canvas(HouseAdvertPictures::gamePictureSize, HouseAdvertPictures::gamePictureSize);
    canvas.fillRoundedRect(Rect(0, 0, size, size), 36, game.accent);
    // The inner corner radius is smaller than the outer one, so the accent border follows the
    // curve at the corners.
    canvas.fillRoundedRect(Rect(rim, rim, size - 2 * rim, size - 2 * rim), 32, game.background);
    canvas.fillCircle({size / 2, size * 0.4f}, size * 0.2f, Color::white());
    canvas.fillCircle({size / 2, size * 0.4f}, size * 0.07f, Color{0.1f, 0.1f, 0.1f});
    letter(canvas, font, game.name, 34, {size / 2, size * 0.8f}, game.accent);
    return finish(canvas, std::string("game ") + game.name);
}

}  // namespace

const HouseAdvertPictures& HouseAdvertPictures::shared() {
    // Painted once, on the first call, which therefore bears the cost of loading the font and
    // drawing everything; later calls return the same object.
    static const HouseAdvertPictures pictures = [] {
        std::string error;
        std::unique_ptr<Font> font = Font::loadSystemDefault(error);
        if (!font) platform::Log::error("house adverts carry no lettering: " + error);
        // The font is destroyed when this lambda returns. The constructor must therefore use the
        // pointer for painting alone and not store it.
        return HouseAdvertPictures(font.get());
    }();
    return pictures;
}

HouseAdvertPictures::HouseAdvertPictures(Font* font)
    : darkSplash_(paintSplash(font, {0.06f, 0.07f, 0.10f}, {1, 1, 1}, "splash dark")),
      lightSplash_(paintSplash(font, {0.95f, 0.95f, 0.92f}, {0.04f, 0.30f, 0.15f}, "splash light")),
      exitCard_(paintExitCard(font)),
      closeControl_(paintCloseControl()) {
    // The three lists grow together, so one index means the same sponsor in cards, banners and
    // wide banners.
    for (const Sponsor& look : sponsors) {
        cards_.push_back(paintCard(look, font));
        banners_.push_back(paintBanner(look, font, bannerWidth, bannerHeight));
        wideBanners_.push_back(paintBanner(look, font, wideBannerWidth, wideBannerHeight));
    }
    for (const OtherGame& game : otherGames)
        promotedGames_.push_back({game.name, game.storeLink, paintGamePicture(game, font)});
}

}  // namespace content
