/*
 * Checks how a Texture stores its pixels and what it does with input that does not fit. Colours go
 * in as floats and are read back both as colours and as raw bytes, which fixes the layout, the
 * rounding and the clamping. Other tests watch the version, which must rise with a change and stay
 * put on a read, a refused call or a filter set again to the same value.
 */
#include "platform/render/Texture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace platform;

TEST(TextureTest, PixelsAreRgbaBytesRowByRowFromTheBottom) {
    Texture flag("flag", 4, 2, Color::black());
    flag.setPixel(3, 1, Color(1, 0.5f, 0, 1));
    auto bytes = flag.pixels();
    ASSERT_EQ(bytes.size(), 4u * 2 * 4);
    // Row 1 of 4 pixels plus column 3 is pixel 7, which starts at byte 28 of 32.
    const std::size_t topRight = (1 * 4 + 3) * 4;
    EXPECT_EQ(bytes[topRight + 0], 255);
    // 0.5 * 255 is 127.5, which is stored as 128. Reading it back gives 128 / 255, about 0.502,
    // and not the 0.5 that was set.
    EXPECT_EQ(bytes[topRight + 1], 128);
    EXPECT_EQ(bytes[topRight + 2], 0);
    EXPECT_EQ(bytes[topRight + 3], 255);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[3], 255);
    Color back = flag.pixel(3, 1);
    EXPECT_NEAR(back.g, 128 / 255.0f, 1e-6f);
}

TEST(TextureTest, ChannelsOutsideZeroToOneAreClamped) {
    Texture t("t", 1, 1);
    // 2 comes down to 1 and -1 up to 0. NaN fails every ordered comparison, so a plain range check
    // can let it through; it must end as 0. The alpha of 0.2 is in range and becomes 51.
    t.fill(Color(2, -1, std::nanf(""), 0.2f));
    auto p = t.pixels();
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[3], 51);
}

TEST(TextureTest, AGeneratorPaintsEveryPixel) {
    Texture stripes("kit", 8, 4);
    // Both colours use only 0 and 1, which survive the trip through bytes unchanged, so they can
    // be compared exactly.
    stripes.generate([](int x, int) { return x % 2 ? Color::white() : Color(1, 0, 0); });
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(stripes.pixel(x, y), x % 2 ? Color::white() : Color(1, 0, 0));
}

TEST(TextureTest, EveryChangeBumpsTheVersionAndReadingDoesNot) {
    Texture t("t", 2, 2);
    // The 16 bytes are exactly 2 * 2 pixels of 4. Point and Clamp have to differ from what a new
    // texture starts with, as setting a value it already has would not raise the version.
    const std::vector<std::pair<const char*, std::function<void(Texture&)>>> changes = {
        {"setPixel", [](Texture& x) { x.setPixel(1, 1, Color::black()); }},
        {"fill", [](Texture& x) { x.fill(Color::white()); }},
        {"generate", [](Texture& x) { x.generate([](int, int) { return Color::clear(); }); }},
        {"setPixels", [](Texture& x) { x.setPixels(std::vector<std::uint8_t>(16, 7)); }},
        {"setFilter", [](Texture& x) { x.setFilter(TextureFilter::Point); }},
        {"setWrap", [](Texture& x) { x.setWrap(TextureWrap::Clamp); }},
    };
    for (const auto& [what, change] : changes) {
        auto before = t.version();
        (void)t.pixel(0, 0);
        (void)t.pixels();
        EXPECT_EQ(t.version(), before);
        change(t);
        EXPECT_GT(t.version(), before) << what;
    }
    auto before = t.version();
    t.setFilter(TextureFilter::Point);
    EXPECT_EQ(t.version(), before) << "the same filter again is no change";
}

TEST(TextureTest, BadInputIsLoggedAndChangesNothing) {
    LogCapture log;
    Texture t("board", 3, 3, Color(0, 1, 0));
    auto before = t.version();
    // Copied out, so the last check compares with the bytes from before the bad calls.
    std::vector<std::uint8_t> snapshot(t.pixels().begin(), t.pixels().end());
    t.setPixel(3, 0, Color::black());
    t.setPixel(0, -1, Color::black());
    // Reading outside the texture gives clear and is logged as well. With the two writes and the
    // 35 bytes, one short of 3 * 3 * 4, that makes four lines.
    EXPECT_EQ(t.pixel(5, 5), Color::clear());
    EXPECT_FALSE(t.setPixels(std::vector<std::uint8_t>(35)));
    EXPECT_EQ(log.lines().size(), 4u);
    EXPECT_TRUE(log.said("board"));
    EXPECT_EQ(t.version(), before);
    EXPECT_TRUE(std::equal(snapshot.begin(), snapshot.end(), t.pixels().begin()));
}

TEST(TextureTest, SidesOutsideWhatEveryDeviceTakesAreClampedWithAMessage) {
    LogCapture log;
    // Both sides are too small and are logged apart; the one side too large below adds the third
    // line, and its height of 16 is kept.
    Texture none("none", 0, -3);
    EXPECT_EQ(none.width(), 1);
    EXPECT_EQ(none.height(), 1);
    Texture huge("huge", 5000, 16);
    EXPECT_EQ(huge.width(), Texture::maxSize);
    EXPECT_EQ(huge.height(), 16);
    EXPECT_EQ(log.lines().size(), 3u);
}
