/*
 * Checks the software canvas by drawing shapes and reading pixels back. Pixel (x, y) covers the
 * square from x to x + 1 and y to y + 1, with y growing downwards, and its alpha tells how much of
 * it the ink covers. Much of the checking rests on two measures: single pixels whose coverage can
 * be worked out by hand, and the alpha sum of a whole canvas, which for opaque ink is the drawn
 * area. Later tests cover blending, clipping, textures, text and bad input.
 */
#include "content/pictures/Canvas.h"

#include "content/pictures/PictureTestSupport.h"
#include "platform/core/Mathf.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

using content::Canvas;
using content::Paint;
using platform::Color;
using platform::Rect;
using platform::Vec2;

namespace {

constexpr Color red{1, 0, 0, 1};
constexpr Color blue{0, 0, 1, 1};

// Adds up coverage in units of whole pixels. With opaque ink, two half-covered pixels count as
// much as one full one, so the sum can be held against a shape's exact area.
float alphaSum(const Canvas& canvas) {
    float sum = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) sum += canvas.pixel(x, y).a;
    return sum;
}

}  // namespace

TEST(CanvasTest, RectanglesCoverPartPixelsByTheirShare) {
    Canvas canvas(8, 8);
    // Covers x from 1.5 to 4.5 and y from 2 to 4.25. Column 1 is therefore half covered and row 4
    // a quarter, and pixel (1, 4), where they meet, gets 0.5 * 0.25 = 0.125.
    canvas.fillRect({1.5f, 2, 3, 2.25f}, red);
    EXPECT_FLOAT_EQ(canvas.pixel(2, 2).a, 1);
    EXPECT_FLOAT_EQ(canvas.pixel(1, 2).a, 0.5f);
    EXPECT_FLOAT_EQ(canvas.pixel(4, 2).a, 0.5f);
    EXPECT_FLOAT_EQ(canvas.pixel(2, 4).a, 0.25f);
    EXPECT_FLOAT_EQ(canvas.pixel(1, 4).a, 0.125f);
    EXPECT_EQ(canvas.pixel(0, 2), Color::clear());
    EXPECT_EQ(canvas.pixel(5, 2), Color::clear());
    EXPECT_NEAR(alphaSum(canvas), 3 * 2.25f, 1e-4f);
    // The colour of a part-covered pixel is the fill's own, not darkened by the clear below.
    EXPECT_FLOAT_EQ(canvas.pixel(1, 4).r, 1);
}

TEST(CanvasTest, RoundShapesAreAntialiasedAndKeepTheirArea) {
    Canvas canvas(64, 64);
    canvas.fillCircle({32, 32}, 20.3f, red);
    // The exact area is about 1294.6, and the sum may be off by 4 at most.
    EXPECT_NEAR(alphaSum(canvas), platform::mathf::pi * 20.3f * 20.3f, 400 * 0.01f);
    EXPECT_FLOAT_EQ(canvas.pixel(32, 32).a, 1);
    EXPECT_EQ(canvas.pixel(2, 2).a, 0);
    int partial = 0;
    // On this row the circle's edge lies near x 11.7 and 52.3, so pixels 11 and 52 should be
    // covered by about 0.3. Hard edges would leave the count at 0.
    for (int x = 0; x < 64; ++x) partial += canvas.pixel(x, 32).a > 0.05f && canvas.pixel(x, 32).a < 0.95f;
    EXPECT_GE(partial, 1) << "an edge pixel takes part coverage";

    Canvas ring(64, 64);
    ring.fillRing({32, 32}, 10, 20, blue);
    EXPECT_EQ(ring.pixel(32, 32).a, 0) << "the hole stays clear";
    EXPECT_FLOAT_EQ(ring.pixel(32 + 15, 32).a, 1);
    // The area of the outer disc less that of the hole, about 942.
    EXPECT_NEAR(alphaSum(ring), platform::mathf::pi * (400 - 100), 300 * 0.02f);

    Canvas rounded(64, 64);
    rounded.fillRoundedRect({8, 8, 48, 32}, 10, red);
    EXPECT_EQ(rounded.pixel(8, 8).a, 0) << "corners are cut round";
    EXPECT_FLOAT_EQ(rounded.pixel(32, 9).a, 1);
    // Each rounded corner loses a square of side 10 less a quarter disc. The four together take
    // about 86 from 1536, leaving about 1450.
    EXPECT_NEAR(alphaSum(rounded), 48 * 32 - (4 - platform::mathf::pi) * 100, 10.0f);
}

TEST(CanvasTest, PolygonsFillByNonZeroWindingWithSmoothEdges) {
    Canvas square(16, 16), box(16, 16);
    const Vec2 corners[] = {{2, 3}, {12.5f, 3}, {12.5f, 11}, {2, 11}};
    // The same area as the box next to it, so a polygon with straight sides has to give the same
    // coverage, including the half-covered column at x 12.
    square.fillPolygon(corners, red);
    box.fillRect({2, 3, 10.5f, 8}, red);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_NEAR(square.pixel(x, y).a, box.pixel(x, y).a, 1e-4f) << x << "," << y;

    // A pentagram drawn point to point crosses itself: its middle winds twice and stays filled.
    Canvas star(64, 64);
    Vec2 tips[5];
    for (int k = 0; k < 5; ++k) {
        // Starts at the top, as y grows downwards, and moves on by two fifths of a turn, so each
        // line skips a tip. An even-odd rule would leave the middle empty.
        float angle = (-90.0f + 144.0f * k) * platform::mathf::deg2Rad;
        tips[k] = Vec2(32, 32) + Vec2(std::cos(angle), std::sin(angle)) * 28;
    }
    star.fillPolygon(tips, red);
    EXPECT_FLOAT_EQ(star.pixel(32, 32).a, 1);
    EXPECT_FLOAT_EQ(star.pixel(32, 10).a, 1) << "inside the top point";
    EXPECT_EQ(star.pixel(12, 12).a, 0) << "between two points";

    Canvas diagonal(16, 16);
    const Vec2 triangle[] = {{0, 0}, {16, 0}, {0, 16}};
    diagonal.fillPolygon(triangle, red);
    // The slanted edge runs where x + y is 16 and cuts this pixel from corner to corner, so about
    // half of it is covered.
    float onEdge = diagonal.pixel(7, 8).a;
    EXPECT_GT(onEdge, 0.2f);
    EXPECT_LT(onEdge, 0.8f);
}

TEST(CanvasTest, StrokesCoverTheirWidthAlongTheLine) {
    Canvas canvas(64, 32);
    const Vec2 line[] = {{8, 16}, {32, 16}, {32, 4}};
    canvas.strokePolyline(line, 4, blue);
    EXPECT_FLOAT_EQ(canvas.pixel(20, 15).a, 1);
    EXPECT_FLOAT_EQ(canvas.pixel(31, 8).a, 1);
    EXPECT_EQ(canvas.pixel(20, 20).a, 0);
    EXPECT_EQ(canvas.pixel(50, 16).a, 0);
    // The join is covered once: half-transparent ink stays half transparent at the corner.
    Canvas faint(64, 32);
    faint.strokePolyline(line, 4, Color(0, 0, 1, 0.5f));
    // This pixel lies under both segments. Blending them one after the other would give 1 - 0.5 *
    // 0.5 = 0.75, so the stroke has to gather its coverage first and be inked once.
    EXPECT_NEAR(faint.pixel(31, 15).a, 0.5f, 1e-4f);
}

TEST(CanvasTest, BlendsOverWhatIsThereAndPaintsGradients) {
    Canvas canvas(4, 1, Color(0, 0, 1, 1));
    canvas.fillRect({0, 0, 4, 1}, Color(1, 0, 0, 0.5f));
    Color mixed = canvas.pixel(0, 0);
    EXPECT_NEAR(mixed.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mixed.b, 0.5f, 1e-5f);
    EXPECT_NEAR(mixed.a, 1, 1e-5f);

    Canvas clear(4, 1);
    // The second layer covers half of what the first left open: 0.5 + 0.5 * 0.5 = 0.75. Red stays
    // at 1 because colour is kept apart from alpha.
    clear.fillRect({0, 0, 4, 1}, Color(1, 0, 0, 0.5f));
    clear.fillRect({0, 0, 4, 1}, Color(1, 0, 0, 0.5f));
    EXPECT_NEAR(clear.pixel(0, 0).a, 0.75f, 1e-5f);
    EXPECT_NEAR(clear.pixel(0, 0).r, 1, 1e-5f);

    Canvas ramp(11, 1);
    // The ends of the gradient sit on the centres of the first and last pixel. Pixel 5 has its
    // centre at 5.5, exactly halfway.
    ramp.fillRect({0, 0, 11, 1}, Paint::linear({0.5f, 0}, red, {10.5f, 0}, blue));
    EXPECT_NEAR(ramp.pixel(0, 0).r, 1, 1e-5f);
    EXPECT_NEAR(ramp.pixel(5, 0).r, 0.5f, 1e-5f);
    EXPECT_NEAR(ramp.pixel(10, 0).b, 1, 1e-5f);
}

TEST(CanvasTest, ClipKeepsDrawingInsideItsArea) {
    Canvas canvas(16, 16);
    canvas.setClip({4, 4, 8, 8});
    // Large enough to cover the whole canvas, so any clear pixel is the clip's doing. The area
    // runs from 4 up to but not including 12.
    canvas.fillCircle({8, 8}, 20, red);
    EXPECT_FLOAT_EQ(canvas.pixel(4, 4).a, 1);
    EXPECT_EQ(canvas.pixel(3, 8).a, 0);
    EXPECT_EQ(canvas.pixel(12, 8).a, 0);
    canvas.clearClip();
    canvas.fillRect({0, 0, 1, 1}, blue);
    EXPECT_FLOAT_EQ(canvas.pixel(0, 0).a, 1);
}

TEST(CanvasTest, TextureComesOutTheRightWayUp) {
    Canvas canvas(3, 2);
    canvas.fillRect({0, 0, 1, 1}, red);  // the top-left pixel of the picture
    canvas.fillRect({2, 1, 1, 1}, Color(0, 1, 0, 0.5f));
    // Rows are turned over on the way: the picture's (0, 0) lands at (0, 1) in the texture, and
    // (2, 1) at (2, 0).
    auto texture = canvas.toTexture("orientation");
    EXPECT_EQ(texture->name(), "orientation");
    ASSERT_EQ(texture->width(), 3);
    ASSERT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->pixel(0, 1), red) << "row 0 of a texture is the bottom";
    EXPECT_EQ(texture->pixel(0, 0).a, 0);
    Color half = texture->pixel(2, 0);
    EXPECT_EQ(half.g, 1) << "stored with straight alpha";
    // The tolerance allows for one step of an 8-bit alpha.
    EXPECT_NEAR(half.a, 0.5f, 1.0f / 255);
}

TEST(CanvasTest, TextInksAndAMaskSpreadOutlinesIt) {
    std::string why;
    platform::Font* font = pictures_test::sharedFont(&why);
    ASSERT_TRUE(font) << why;
    Canvas letters(80, 40);
    letters.drawText(*font, "Hi", 28, {10, 30}, Color::white());
    float inked = alphaSum(letters);
    EXPECT_GT(inked, 60);
    EXPECT_EQ(letters.pixel(2, 2).a, 0);
    EXPECT_EQ(letters.pixel(75, 20).a, 0) << "nothing past the text";

    Canvas outlined(80, 40);
    // The letters' coverage is used as a stencil and grown by 3 to all sides, which makes an
    // outline to draw text over.
    outlined.drawMask(letters, {0, 0}, 3, blue);
    EXPECT_GT(alphaSum(outlined), inked * 1.5f);
    Canvas shifted(80, 40);
    // Moved by whole pixels and without spread, so column 10 of the letters has to turn up
    // unchanged as column 15.
    shifted.drawMask(letters, {5, 0}, 0, blue);
    EXPECT_NEAR(alphaSum(shifted), inked, 1.0f) << "a plain mask draw keeps the coverage";
    for (int y = 0; y < 40; ++y) EXPECT_FLOAT_EQ(shifted.pixel(15, y).a, letters.pixel(10, y).a);
}

TEST(CanvasTest, BadShapesAndSizesAreLoggedAndHarmless) {
    LogCapture log;
    // Sizes are brought into the range from 1 to the largest texture size instead of being
    // refused.
    Canvas tiny(0, 5000);
    EXPECT_EQ(tiny.width(), 1);
    EXPECT_EQ(tiny.height(), platform::Texture::maxSize);
    EXPECT_TRUE(log.said("canvas width 0"));

    Canvas canvas(8, 8);
    const Vec2 two[] = {{1, 1}, {6, 6}};
    // Two points enclose no area, and the empty line below has nowhere to start. Both are logged
    // and leave the canvas clear.
    canvas.fillPolygon(two, red);
    canvas.strokePolyline({}, 2, red);
    EXPECT_TRUE(log.said("three points"));
    EXPECT_TRUE(log.said("at least one point"));
    EXPECT_EQ(alphaSum(canvas), 0);
    // Reading outside the canvas gives the clear colour, so callers may look past the edge.
    EXPECT_EQ(canvas.pixel(-1, 3), Color::clear());
    canvas.fillCircle({-50, -50}, 5, red);  // wholly off the canvas
    EXPECT_EQ(alphaSum(canvas), 0);
}
