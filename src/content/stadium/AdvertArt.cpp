#include "content/stadium/AdvertArt.h"

#include "content/pictures/Canvas.h"
#include "content/pictures/Sponsors.h"
#include "platform/core/Color.h"
#include "platform/core/Log.h"
#include "platform/core/Rect.h"
#include "platform/text/Font.h"

#include <iterator>
#include <string>
#include <string_view>

namespace content {

using platform::Color;
using platform::Font;
using platform::Rect;
using platform::Texture;
using platform::Vec2;

namespace {

constexpr int bandHeight = static_cast<int>(AdvertArt::width * AdvertArt::boardHeight / AdvertArt::boardLength);
constexpr int textureHeight = 512;
static_assert(bandHeight * AdvertArt::advertCount < textureHeight, "the adverts leave room for the frame band");
constexpr float rim = 3;
constexpr float stripe = 7;
// One size for every advert, so the font bakes a single atlas; small enough that the
// longest lettering fits a board.
constexpr int letterPixels = 56;
// Letters grown by this much all round: bold enough to read from across the pitch.
constexpr float boldness = 1.0f;
constexpr Color frameColor{0.08f, 0.08f, 0.10f};

static_assert(std::size(sponsors) == AdvertArt::advertCount, "a band for every sponsor");

// Band `index` in the canvas, whose rows run from the top of the texture down.
float bandTop(int index) { return static_cast<float>(textureHeight - (index + 1) * bandHeight); }

// Where the pen starts so that the lettering's ink sits in the middle of a band at the top
// of its own canvas.
Vec2 centredPen(Font& font, std::string_view text) {
    const Font::InkExtent ink = font.inkExtent(text, letterPixels);
    return {(AdvertArt::width - (ink.right + ink.left)) / 2, (bandHeight - (ink.bottom + ink.top)) / 2};
}

void paintBand(Canvas& canvas, int index, Font* font) {
    const Sponsor& advert = sponsors[index];
    const float top = bandTop(index);
    canvas.fillRect(Rect(rim, top + rim, AdvertArt::width - 2 * rim, bandHeight - 2 * rim), advert.accent);
    canvas.fillRect(Rect(rim, top + rim + stripe, AdvertArt::width - 2 * rim, bandHeight - 2 * (rim + stripe)),
                    advert.background);
    if (!font) return;
    Canvas letters(AdvertArt::width, bandHeight);
    letters.drawText(*font, advert.lettering, letterPixels, centredPen(*font, advert.lettering), Color::white());
    canvas.drawMask(letters, {0, top}, boldness, advert.ink);
}

}  // namespace

std::shared_ptr<Texture> AdvertArt::paintWithSystemFont() {
    std::string error;
    std::unique_ptr<Font> font = Font::loadSystemDefault(error);
    if (!font) platform::Log::error("advert boards carry no lettering: " + error);
    return paint(font.get());
}

std::shared_ptr<Texture> AdvertArt::paint(Font* font) {
    Canvas canvas(width, textureHeight, frameColor);
    for (int i = 0; i < advertCount; ++i) paintBand(canvas, i, font);
    auto texture = canvas.toTexture("stadium/adverts");
    texture->setFilter(platform::TextureFilter::Trilinear);
    texture->setWrap(platform::TextureWrap::Clamp);
    return texture;
}

Vec2 AdvertArt::uvMin(int index) {
    const int band = ((index % advertCount) + advertCount) % advertCount;
    return {0, static_cast<float>(band * bandHeight) / textureHeight};
}

Vec2 AdvertArt::uvMax(int index) {
    const int band = ((index % advertCount) + advertCount) % advertCount;
    return {1, static_cast<float>((band + 1) * bandHeight) / textureHeight};
}

Vec2 AdvertArt::frameUv() {
    return {0.5f, (static_cast<float>(advertCount * bandHeight) + textureHeight) / 2 / textureHeight};
}

}  // namespace content
