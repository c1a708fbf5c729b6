/*
 * Checks UTF-8 decoding, the baking and measuring of the system font, and the errors for files
 * that cannot be used as fonts.
 */
#include "platform/text/Font.h"

#include <gtest/gtest.h>

using platform::Font;

TEST(Font, DecodesUtf8AndMarksBadBytes) {
    // The literal is split because a hex escape would otherwise take the following "a" as another
    // digit.
    EXPECT_EQ(Font::decode("Espa\xC3\xB1" "a"), U"Espa\u00F1a");
    EXPECT_EQ(Font::decode("C\xC3\xB4te"), U"C\u00F4te");
    EXPECT_EQ(Font::decode("a\xFF" "b"), U"a\uFFFDb");
    EXPECT_EQ(Font::decode("\xC3"), U"\uFFFD");  // cut short at the end
    EXPECT_EQ(Font::decode("\xE2\x82\xAC"), U"\u20AC");
}

TEST(Font, SystemFontBakesLatin1AndMeasuresText) {
    std::string error;
    auto font = Font::loadSystemDefault(error);
    ASSERT_TRUE(font) << error;
    const Font::Atlas& a = font->atlas(32);
    EXPECT_EQ(a.pixelSize, 32);
    EXPECT_GT(a.ascent, 0);
    const Font::Glyph& m = Font::glyph(a, U'M');
    EXPECT_GT(m.advance, 10);
    EXPECT_GT(m.x1, m.x0);
    // Some ink landed in the atlas for the glyph.
    int ink = 0;
    // Counts pixels above half coverage over the whole atlas, not just inside the M.
    for (unsigned char c : a.alpha) ink += c > 128;
    EXPECT_GT(ink, 1000);
    EXPECT_NEAR(font->measure("MM", 32), 2 * m.advance, 1e-3f);
    EXPECT_GT(font->measure("Espa\xC3\xB1" "a", 32), font->measure("Espa", 32));
    EXPECT_EQ(&font->atlas(32), &a) << "baked once per size";
}

TEST(Font, MissingFileSaysWhatToInstall) {
    std::string error;
    EXPECT_FALSE(Font::load("/nonexistent/font.ttf", error));
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
    // A readable file that is no font gets past opening and fails on its contents.
    setenv("TOUCHLINE_FONT", "/etc/hostname", 1);
    EXPECT_FALSE(Font::loadSystemDefault(error));
    EXPECT_NE(error.find("not a TrueType font"), std::string::npos);
    // Later tests in this process must find the usual font again.
    unsetenv("TOUCHLINE_FONT");
}
