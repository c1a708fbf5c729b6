/*
 * Paints a whole kit onto one square texture, garment by garment, at the places KitLayout gives.
 * paint() fills the canvas with the shirt colour, then calls one function per garment, each
 * converting its uv region to pixels through pixelsOf(). High detail adds the badge, numbers and
 * fabric shading on top. The steps share the canvas and paint over each other, so their order
 * decides what shows.
 */
#include "content/pictures/KitPainter.h"

#include "content/pictures/Canvas.h"
#include "content/pictures/KitLayout.h"
#include "platform/core/Mathf.h"
#include "platform/render/Texture.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace content {

using platform::Color;
using platform::Rect;
using platform::Vec2;

namespace {

// Boots and soles look the same for every team; the streak across the boot carries the team's
// colour.
constexpr Color bootColour{0.11f, 0.11f, 0.13f, 1};
constexpr Color soleColour{0.3f, 0.3f, 0.33f, 1};
constexpr Color darkNumber{0.08f, 0.1f, 0.18f, 1};
// An odd count leaves both edge stripes in the primary colour, with four trim stripes between
// them.
constexpr int stripeCount = 9;
constexpr int checksAcrossPanel = 8;

// A layout region (uv, v up) as canvas pixels (y down).
Rect pixelsOf(const Canvas& canvas, Rect uv) {
    // The flip makes a region's upper edge, yMax in uv, its smallest y in pixels. On a 128-pixel
    // canvas the sleeve, v 0.25 to 0.5, starts at y 64 and is 32 high.
    float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    return {uv.x * w, (1 - uv.yMax()) * h, uv.width * w, uv.height * h};
}

Color shaded(Color c, float k) { return c * k; }

// The weights add up to 1, so black gives 0 and white gives 1, with green counting most.
float luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// The trim if it stands out on the shirt, else white or a dark navy, whichever reads.
Color numberColourOn(const KitPart& shirt) {
    // Pure yellow trim on white differs by about 0.07, too little, so the bright shirt gets the
    // dark number. Blue trim on pure red differs by about 0.14, and the darker shirt gets white.
    if (std::fabs(luminance(shirt.trim) - luminance(shirt.primary)) >= 0.35f) return shirt.trim;
    return luminance(shirt.primary) > 0.5f ? darkNumber : Color::white();
}

// The shirt's body colour with its pattern; the sash runs from the right shoulder to the
// left hip, which is top-left to bottom-right on the front as one faces it.
void fillShirtBody(Canvas& canvas, const Kit& kit, Rect area, bool sashFromLeft) {
    canvas.fillRect(area, kit.shirt.primary);
    Color second = kit.shirt.trim;
    switch (kit.pattern) {
        case ShirtPattern::Plain: break;
        case ShirtPattern::Stripes: {
            float w = area.width / stripeCount;
            // Paints stripes 1, 3, 5 and 7; the even ones are the primary colour already laid
            // down.
            for (int i = 1; i < stripeCount; i += 2) canvas.fillRect({area.x + i * w, area.y, w, area.height}, second);
            break;
        }
        case ShirtPattern::Checks: {
            // Sized from the front panel rather than from area, so checks on the sleeve match
            // those on the shirt. A 128-pixel canvas gives 8-pixel cells. Cells aren't cut at the
            // area's edge, so its sides must be whole multiples of a cell, as the shirt and sleeve
            // regions are.
            float cell = canvas.width() * KitLayout::shirtFront.width / checksAcrossPanel;
            for (int row = 0; row * cell < area.height; ++row)
                for (int col = 0; col * cell < area.width; ++col)
                    if ((row + col) % 2 == 1)
                        canvas.fillRect({area.x + col * cell, area.y + row * cell, cell, cell}, second);
            break;
        }
        case ShirtPattern::Sash: {
            // Both outlines are six-sided, with the ends cut to fit the panel's corners, and the
            // second mirrors the first from left to right.
            float band = area.width * 0.24f;
            float x0 = area.x, x1 = area.xMax(), y0 = area.y, y1 = area.yMax();
            if (sashFromLeft)
                canvas.fillPolygon(
                    std::vector<Vec2>{
                        {x0, y0}, {x0 + band, y0}, {x1, y1 - band}, {x1, y1}, {x1 - band, y1}, {x0, y0 + band}},
                    second);
            else
                canvas.fillPolygon(
                    std::vector<Vec2>{
                        {x1, y0}, {x1, y0 + band}, {x0 + band, y1}, {x0, y1}, {x0, y1 - band}, {x1 - band, y0}},
                    second);
            break;
        }
    }
}

// Shirt numbers in the squared style of printed kits: each digit is lines through the
// corners and middles of a box one unit wide and two high.
const std::vector<std::vector<Vec2>>& digitStrokes(int digit) {
    // Built on the first call and then shared, so the returned reference stays valid. The digit
    // must be 0 to 9. Digits such as 3, 4 and 8 need two lines because one unbroken line would not
    // draw them.
    static const std::vector<std::vector<Vec2>> digits[10] = {
        {{{0, 0}, {1, 0}, {1, 2}, {0, 2}, {0, 0}}},
        {{{0.2f, 0.4f}, {0.65f, 0}, {0.65f, 2}}},
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}, {1, 2}}},
        {{{0, 0}, {1, 0}, {1, 2}, {0, 2}}, {{0.2f, 1}, {1, 1}}},
        {{{0, 0}, {0, 1}, {1, 1}}, {{1, 0}, {1, 2}}},
        {{{1, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 2}, {0, 2}}},
        {{{1, 0}, {0, 0}, {0, 2}, {1, 2}, {1, 1}, {0, 1}}},
        {{{0, 0}, {1, 0}, {0.45f, 2}}},
        {{{0, 0}, {1, 0}, {1, 2}, {0, 2}, {0, 0}}, {{0, 1}, {1, 1}}},
        {{{1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 2}, {0, 2}}},
    };
    return digits[digit];
}

// The number centred on centre, height pixels tall; a halo is a wider stroke under it.
void drawNumber(Canvas& canvas, int number, Vec2 centre, float height, Color ink, std::optional<Color> halo) {
    // The sign is dropped because digitStrokes() covers digits alone.
    std::string text = std::to_string(std::abs(number));
    float stroke = height * 0.17f;
    float digitWidth = height * 0.5f, gap = stroke;
    float total = text.size() * digitWidth + (text.size() - 1) * gap;
    // Strokes spread half their width beyond the points, so the points are inset by that much to
    // keep the number at its stated size. At height 100 the stroke is 17 and a digit is 50 wide;
    // two digits take 117 in all, and the points span 33 by 83.
    Vec2 origin{centre.x - total / 2 + stroke / 2, centre.y - height / 2 + stroke / 2};
    Vec2 unit{digitWidth - stroke, (height - stroke) / 2};
    // The halo pass covers all digits before any ink is drawn, so a digit's halo can't cover its
    // neighbour's ink. At twice the stroke width it shows half a stroke on each side. Without a
    // halo the loop starts at the ink pass.
    for (int pass = halo ? 0 : 1; pass < 2; ++pass) {
        Color colour = pass == 0 ? *halo : ink;
        float width = pass == 0 ? stroke * 2 : stroke;
        for (std::size_t i = 0; i < text.size(); ++i) {
            Vec2 at = origin + Vec2((digitWidth + gap) * i, 0);
            for (const std::vector<Vec2>& line : digitStrokes(text[i] - '0')) {
                std::vector<Vec2> points;
                for (Vec2 p : line) points.push_back(at + Vec2(p.x * unit.x, p.y * unit.y));
                canvas.strokePolyline(points, width, colour);
            }
        }
    }
}

}  // namespace

std::shared_ptr<platform::Texture> KitPainter::paint(const Kit& kit, KitDetail detail, int shirtNumber,
                                                     std::optional<Color> gloves, std::string name) {
    int side = detail == KitDetail::High ? highDetailSize : normalSize;
    // The spare corner and any texel between regions take the shirt colour, so a stray uv
    // still looks like part of the shirt.
    Canvas canvas(side, side, kit.shirt.primary);
    paintShirtPanel(canvas, kit, pixelsOf(canvas, KitLayout::shirtFront), true);
    paintShirtPanel(canvas, kit, pixelsOf(canvas, KitLayout::shirtBack), false);
    paintSleeve(canvas, kit);
    paintShorts(canvas, kit.shorts, pixelsOf(canvas, KitLayout::shortsFront));
    paintShorts(canvas, kit.shorts, pixelsOf(canvas, KitLayout::shortsBack));
    paintSock(canvas, kit.socks);
    paintBoot(canvas, kit.socks);
    // Without a glove colour the region keeps the shirt colour from the initial fill.
    if (gloves) paintGloves(canvas, *gloves);
    // The shirt number is used at high detail alone. Fabric comes last so that its shading also
    // falls on the badge and numbers.
    if (detail == KitDetail::High) {
        paintBadge(canvas, kit);
        paintNumbers(canvas, kit, shirtNumber);
        paintFabric(canvas);
    }
    auto texture = canvas.toTexture(std::move(name));
    texture->setFilter(platform::TextureFilter::Trilinear);
    texture->setWrap(platform::TextureWrap::Clamp);
    return texture;
}

void KitPainter::paintShirtPanel(Canvas& canvas, const Kit& kit, Rect panel, bool front) {
    // The body goes first because its pattern fills the panel to the top; the collar then covers
    // that part. The front flag also picks the sash's direction.
    fillShirtBody(canvas, kit, panel, front);
    float collar = panel.height * KitLayout::collarShare;
    canvas.fillRect({panel.x, panel.y, panel.width, collar}, kit.shirt.trim);
    if (!front) return;
    float cx = panel.center().x;
    // The neckline: a triangle hanging from the collar, 22% of the panel wide and 12% of its
    // height deep, ending at 20% of the way down.
    canvas.fillPolygon(std::vector<Vec2>{{cx - panel.width * 0.11f, panel.y + collar},
                                         {cx + panel.width * 0.11f, panel.y + collar},
                                         {cx, panel.y + collar + panel.height * 0.12f}},
                       kit.shirt.trim);
}

void KitPainter::paintSleeve(Canvas& canvas, const Kit& kit) {
    Rect sleeve = pixelsOf(canvas, KitLayout::sleeve);
    // Works on a copy so that the sash can be dropped from the sleeve without touching the
    // caller's kit. Stripes and checks carry on down the arm.
    Kit sleeveKit = kit;
    if (sleeveKit.pattern == ShirtPattern::Sash) sleeveKit.pattern = ShirtPattern::Plain;
    fillShirtBody(canvas, sleeveKit, sleeve, true);
    float cuff = sleeve.height * KitLayout::cuffShare;
    // The cuff is at the region's foot, which is its largest y on the canvas.
    canvas.fillRect({sleeve.x, sleeve.yMax() - cuff, sleeve.width, cuff}, kit.shirt.trim);
}

void KitPainter::paintShorts(Canvas& canvas, const KitPart& shorts, Rect panel) {
    canvas.fillRect(panel, shorts.primary);
    canvas.fillRect({panel.x, panel.y, panel.width, panel.height * KitLayout::waistbandShare},
                    shaded(shorts.primary, 0.82f));
    float stripe = panel.width * KitLayout::sideStripeShare;
    // Painted after the waistband, so the stripes run through it to the top edge.
    canvas.fillRect({panel.x, panel.y, stripe, panel.height}, shorts.trim);
    canvas.fillRect({panel.xMax() - stripe, panel.y, stripe, panel.height}, shorts.trim);
}

void KitPainter::paintSock(Canvas& canvas, const KitPart& socks) {
    Rect sock = pixelsOf(canvas, KitLayout::sock);
    canvas.fillRect(sock, socks.primary);
    float band = sock.height * KitLayout::sockBandShare;
    canvas.fillRect({sock.x, sock.y, sock.width, band}, socks.trim);
    // A thin second ring below the turn-over band: the band ends at 20% of the sock's height, and
    // the ring covers 26% to 31%.
    canvas.fillRect({sock.x, sock.y + band + sock.height * 0.06f, sock.width, sock.height * 0.05f}, socks.trim);
}

void KitPainter::paintBoot(Canvas& canvas, const KitPart& socks) {
    Rect boot = pixelsOf(canvas, KitLayout::boot);
    canvas.fillRect(boot, bootColour);
    float sole = boot.height * KitLayout::bootSoleShare;
    canvas.fillRect({boot.x, boot.yMax() - sole, boot.width, sole}, soleColour);
    // The streak stays between 30% and 55% of the height before its thickness, above the sole,
    // which starts at 75%.
    canvas.strokeLine({boot.x + boot.width * 0.15f, boot.y + boot.height * 0.55f},
                      {boot.x + boot.width * 0.85f, boot.y + boot.height * 0.3f}, boot.height * 0.09f, socks.trim);
}

void KitPainter::paintGloves(Canvas& canvas, Color gloves) {
    Rect area = pixelsOf(canvas, KitLayout::gloves);
    canvas.fillRect(area, gloves);
    // A darker band over the top quarter, the end toward the arm.
    canvas.fillRect({area.x, area.y, area.width, area.height * 0.25f}, shaded(gloves, 0.65f));
}

void KitPainter::paintBadge(Canvas& canvas, const Kit& kit) {
    Rect front = pixelsOf(canvas, KitLayout::shirtFront);
    // On the wearer's left chest: the right of the front panel as one faces it.
    Rect shield{front.x + front.width * 0.64f, front.y + front.height * 0.18f, front.width * 0.1f,
                front.height * 0.09f};
    Color outer = numberColourOn(kit.shirt);
    canvas.fillRoundedRect(shield, shield.width * 0.2f, outer);
    // The point of the shield starts one pixel inside the rectangle, so no gap shows where the two
    // shapes meet.
    canvas.fillPolygon(std::vector<Vec2>{{shield.x, shield.yMax() - 1},
                                         {shield.xMax(), shield.yMax() - 1},
                                         {shield.center().x, shield.yMax() + shield.height * 0.55f}},
                       outer);
    canvas.fillCircle(shield.center(), shield.width * 0.25f, kit.shirt.primary);
}

void KitPainter::paintNumbers(Canvas& canvas, const Kit& kit, int shirtNumber) {
    Color ink = numberColourOn(kit.shirt);
    Rect back = pixelsOf(canvas, KitLayout::shirtBack);
    Rect front = pixelsOf(canvas, KitLayout::shirtFront);
    // A halo in the shirt colour keeps the number readable over stripes and checks.
    std::optional<Color> halo;
    if (kit.pattern != ShirtPattern::Plain) halo = kit.shirt.primary;
    // This number covers about 27% to 69% of the panel's height, below the collar. The one on the
    // front covers 28% to 40%, below the neckline's tip, and with one or two digits stays left of
    // the badge.
    drawNumber(canvas, shirtNumber, {back.center().x, back.y + back.height * 0.48f}, back.height * 0.42f, ink, halo);
    drawNumber(canvas, shirtNumber, {front.center().x, front.y + front.height * 0.34f}, front.height * 0.12f, ink,
               halo);
}

void KitPainter::paintFabric(Canvas& canvas) {
    // A fine twill over everything, and the shirt and shorts panels a little darker toward
    // their sides, as cloth curving away from the light.
    canvas.shade({0, 0, static_cast<float>(canvas.width()), static_cast<float>(canvas.height())},
                 [](int x, int y) { return (x + y) % 4 == 0 ? 0.94f : ((x + 3 * y) % 6 == 0 ? 0.97f : 1.0f); });
    // The sleeve, socks, boots and gloves get the twill but not this darkening toward the sides.
    for (Rect uv : {KitLayout::shirtFront, KitLayout::shirtBack, KitLayout::shortsFront, KitLayout::shortsBack}) {
        Rect panel = pixelsOf(canvas, uv);
        float cx = panel.center().x, half = panel.width / 2;
        canvas.shade(panel, [cx, half](int x, int) {
            // Adding 0.5 measures from the pixel's centre, so both sides darken equally. t runs
            // from about -1 to 1: the factor is 1 in the middle, 0.97 halfway out and about 0.88
            // at the edges.
            float t = (x + 0.5f - cx) / half;
            return 1.0f - 0.12f * t * t;
        });
    }
}

}  // namespace content
