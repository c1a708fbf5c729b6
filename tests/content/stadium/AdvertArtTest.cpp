/*
 * Paints the advert texture with and without a font and compares the two pixel by pixel. The plain
 * version serves as the reference: it gives each band's background colour and shows which pixels
 * lettering is allowed to change. Colours are compared as whole numbers from 0 to 255, and bands
 * are found through the texture coordinates that AdvertArt reports, not through fixed pixel
 * positions.
 */
#include "StageFixture.h"

#include "content/stadium/AdvertArt.h"
#include "platform/text/Font.h"
#include "support/LogCapture.h"

#include <cstdlib>
#include <set>
#include <tuple>

using namespace platform;
using content::AdvertArt;

namespace {

using Rgb = std::tuple<int, int, int>;

// Adding 0.5 before the cast rounds to the nearest step, so 0.5 gives 128. Integers can be
// compared exactly and kept in a set.
Rgb rgbAt(const Texture& t, int x, int y) {
    const Color c = t.pixel(x, y);
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
}

// The colours along the middle row of an advert's band, clear of its rim.
std::set<Rgb> middleRowOf(const Texture& t, int advert) {
    const float v = (AdvertArt::uvMin(advert).y + AdvertArt::uvMax(advert).y) / 2;
    const int y = static_cast<int>(v * static_cast<float>(t.height()));
    std::set<Rgb> colours;
    // An eighth of the width is left out at either side; at 800 pixels the scan would run from 100
    // to 699.
    for (int x = t.width() / 8; x < t.width() * 7 / 8; ++x) colours.insert(rgbAt(t, x, y));
    return colours;
}

// Points TOUCHLINE_FONT somewhere for the life of the test.
class FontOverride {
public:
    explicit FontOverride(const char* path) {
        // The old value is copied at once, because the setenv below may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv("TOUCHLINE_FONT")) previous_ = old, hadOne_ = true;
        setenv("TOUCHLINE_FONT", path, 1);
    }
    ~FontOverride() {
        if (hadOne_)
            setenv("TOUCHLINE_FONT", previous_.c_str(), 1);
        else
            unsetenv("TOUCHLINE_FONT");
    }

private:
    std::string previous_;
    // Tells a variable that was unset from one that was set but empty, so the destructor can
    // restore either state.
    bool hadOne_ = false;
};

}  // namespace

TEST(AdvertArtTest, EveryAdvertIsLetteredOnItsOwnBand) {
    std::string error;
    std::unique_ptr<Font> font = Font::loadSystemDefault(error);
    ASSERT_TRUE(font) << error;
    const auto lettered = AdvertArt::paint(font.get());
    const auto plain = AdvertArt::paint(nullptr);
    std::set<Rgb> backgrounds;
    for (int advert = 0; advert < AdvertArt::advertCount; ++advert) {
        const std::set<Rgb> without = middleRowOf(*plain, advert);
        // Must hold before the next line, which takes the first colour as the background.
        ASSERT_EQ(without.size(), 1u) << "advert " << advert << " has one background colour";
        backgrounds.insert(*without.begin());
        // Letters cross the middle of the band in a colour of their own, with the
        // background showing between them.
        const std::set<Rgb> with = middleRowOf(*lettered, advert);
        // More than two means background, letter colour and at least one further shade.
        EXPECT_GT(with.size(), 2u) << "advert " << advert;
        EXPECT_EQ(with.count(*without.begin()), 1u) << "advert " << advert;
    }
    EXPECT_EQ(backgrounds.size(), static_cast<std::size_t>(AdvertArt::advertCount));
}

// Lettering is the only difference the font makes, and it stays inside each board's
// coloured field: rims, stripes and the frame band come out the same.
TEST(AdvertArtTest, LetteringStaysInsideTheColouredField) {
    std::string error;
    std::unique_ptr<Font> font = Font::loadSystemDefault(error);
    ASSERT_TRUE(font) << error;
    const auto lettered = AdvertArt::paint(font.get());
    const auto plain = AdvertArt::paint(nullptr);
    for (int y = 0; y < plain->height(); ++y) {
        // Dividing by the lower edge of band 0 gives the band index, as long as the bands are
        // equally high and start at the top. With an edge at 0.125, a row at 0.3 falls into band
        // 2.
        const int bandBelowOrAt = static_cast<int>(static_cast<float>(y) / static_cast<float>(plain->height()) /
                                                   AdvertArt::uvMax(0).y);
        // No pixel has the colour -1, so in rows beyond the last band nothing is skipped and the
        // two textures must match completely.
        const Rgb field = bandBelowOrAt < AdvertArt::advertCount
                              ? *middleRowOf(*plain, bandBelowOrAt).begin()
                              : Rgb{-1, -1, -1};
        for (int x = 0; x < plain->width(); ++x) {
            // Field pixels are the ones letters may cover, so only the rest is compared.
            if (rgbAt(*plain, x, y) == field) continue;
            ASSERT_EQ(rgbAt(*lettered, x, y), rgbAt(*plain, x, y)) << x << ", " << y;
        }
    }
}

TEST(AdvertArtTest, BandsAreBoardShapedAndLeaveTheFrameApart) {
    const auto texture = AdvertArt::paint(nullptr);
    const Vec2 frame = AdvertArt::frameUv();
    for (int advert = 0; advert < AdvertArt::advertCount; ++advert) {
        const Vec2 lo = AdvertArt::uvMin(advert), hi = AdvertArt::uvMax(advert);
        const float pixelsWide = (hi.x - lo.x) * static_cast<float>(texture->width());
        const float pixelsHigh = (hi.y - lo.y) * static_cast<float>(texture->height());
        EXPECT_NEAR(pixelsWide / pixelsHigh, AdvertArt::boardLength / AdvertArt::boardHeight, 0.1f);
        EXPECT_FALSE(frame.y >= lo.y && frame.y <= hi.y);
        if (advert > 0) {
            EXPECT_GE(lo.y, AdvertArt::uvMax(advert - 1).y);
        }
    }
    // An index past the last advert wraps round, so boards can be numbered on without a limit.
    EXPECT_EQ(AdvertArt::uvMin(AdvertArt::advertCount + 1), AdvertArt::uvMin(1));
}

TEST(AdvertArtTest, WithoutAFontTheBoardsStayPlainAndTheLogSaysWhy) {
    LogCapture log;
    // Has to be in place before painting, since that is when the font is looked up.
    FontOverride missing("/nonexistent/NoSuchFont.ttf");
    const auto texture = AdvertArt::paintWithSystemFont();
    ASSERT_TRUE(texture);
    EXPECT_TRUE(log.said("no lettering"));
    for (int advert = 0; advert < AdvertArt::advertCount; ++advert) EXPECT_EQ(middleRowOf(*texture, advert).size(), 1u);
}
