/*
 * Builds each national flag as a FlagDesign, in units where the flag is 1.5 wide and 1 high with y
 * pointing down. Plain flags are a single chain of bands, boxes or discs; the more involved ones
 * keep a local flag and pass it by reference to helpers, which add layers and mostly hand it back
 * for chaining. Later layers cover earlier ones, so backgrounds come first and emblems last. Small
 * emblems are simplified to a few strokes and shapes.
 */
#include "content/teams/NationalFlags.h"

#include "content/teams/HexColor.h"
#include "platform/core/Mathf.h"

#include <array>
#include <cmath>

namespace content {

using platform::Color;
using platform::Rect;
using platform::Vec2;

namespace {

constexpr Color white = hexColor(0xFFFFFF);
constexpr Color black = hexColor(0x000000);
constexpr Vec2 middle{FlagDesign::aspect / 2, 0.5f};

// A bar of the given length and thickness centred on centre, lying along the unit vector along.
std::vector<Vec2> bar(Vec2 centre, Vec2 along, float length, float thickness) {
    // A quarter turn of along. The four corners are returned in order round the bar, so they form
    // a plain outline; along must have length 1 or both measures scale with it.
    Vec2 across{-along.y, along.x};
    Vec2 l = along * (length / 2), t = across * (thickness / 2);
    return {centre - l - t, centre + l - t, centre + l + t, centre - l + t};
}

// The outline of a five-pointed star, each point joined to the second after it.
FlagDesign& pentagramOutline(FlagDesign& flag, Vec2 centre, float radius, float width, Color colour) {
    std::array<Vec2, 5> tips;
    for (int k = 0; k < 5; ++k) {
        // With y down, -90 degrees is straight up, so tip 0 is the top one and the rest follow
        // clockwise in steps of 72.
        float angle = (-90.0f + 72.0f * k) * platform::mathf::deg2Rad;
        tips[k] = centre + Vec2(std::cos(angle), std::sin(angle)) * radius;
    }
    // Joins tips 0-2, 1-3, 2-4, 3-0 and 4-1, which closes the star in five strokes.
    for (int k = 0; k < 5; ++k) flag.stroke(tips[k], tips[(k + 2) % 5], width, colour);
    return flag;
}

// The British flag in the canton of a Commonwealth ensign.
FlagDesign& unionCanton(FlagDesign& flag, Rect canton) {
    constexpr Color blue = hexColor(0x012169), red = hexColor(0xC8102E);
    float h = canton.height;
    Vec2 topLeft{canton.x, canton.y}, bottomRight{canton.xMax(), canton.yMax()};
    Vec2 bottomLeft{canton.x, canton.yMax()}, topRight{canton.xMax(), canton.y};
    Vec2 centre = canton.center();
    // The diagonals end at the canton's corners, where their width and round ends would spill over
    // the field; the clip cuts them off.
    flag.clip(canton).box(canton, blue);
    flag.stroke(topLeft, bottomRight, h / 5, white).stroke(bottomLeft, topRight, h / 5, white);
    // Red goes over the wider white, leaving a white edge on both sides. For a canton 0.5 high the
    // white is 0.1 wide and the red about 0.033.
    flag.stroke(topLeft, bottomRight, h / 15, red).stroke(bottomLeft, topRight, h / 15, red);
    // The upright cross comes after the diagonals so that it covers their crossing; its white is h
    // / 3 wide and its red h / 5, leaving h / 15 of white on each side.
    flag.box({centre.x - h / 6, canton.y, h / 3, h}, white)
        .box({canton.x, centre.y - h / 6, canton.width, h / 3}, white);
    flag.box({centre.x - h / 10, canton.y, h / 5, h}, red).box({canton.x, centre.y - h / 10, canton.width, h / 5}, red);
    // Without this, whatever the caller adds next would still be cut to the canton.
    return flag.unclip();
}

// A trigram of the Korean flag: three bars across the line from the centre to a corner,
// each whole or broken in the middle.
FlagDesign& trigram(FlagDesign& flag, Vec2 centre, Vec2 outward, std::array<bool, 3> whole) {
    constexpr float length = 0.25f, thickness = 1.0f / 24, spacing = 1.0f / 16, gap = 1.0f / 48;
    Vec2 across{-outward.y, outward.x};
    for (int i = 0; i < 3; ++i) {
        // Bar 0 lies nearest the flag's centre and bar 2 farthest out, with bar 1 on the given
        // centre; whole is read in that order.
        Vec2 c = centre + outward * (spacing * (i - 1));
        if (whole[i]) {
            flag.polygon(bar(c, across, length, thickness), black);
            continue;
        }
        // Two pieces and the gap add up to the full length: each piece is about 0.115 long and its
        // centre about 0.068 from the middle, so the outer ends sit at 0.125, just like those of a
        // whole bar.
        float piece = (length - gap) / 2;
        flag.polygon(bar(c - across * ((piece + gap) / 2), across, piece, thickness), black);
        flag.polygon(bar(c + across * ((piece + gap) / 2), across, piece, thickness), black);
    }
    return flag;
}

// A disc's half on the side of the unit vector side, as a polygon.
std::vector<Vec2> halfDisc(Vec2 centre, float radius, Vec2 side) {
    // The arc starts at +along, passes through side at half way and ends at -along. For side (0,
    // 1), pointing down, it runs from the right through the bottom to the left.
    Vec2 along{side.y, -side.x};
    std::vector<Vec2> points;
    constexpr int steps = 32;
    // Both ends are included, giving 33 points; the polygon's closing edge is the diameter.
    for (int i = 0; i <= steps; ++i) {
        float t = platform::mathf::pi * i / steps;
        points.push_back(centre + (along * std::cos(t) + side * std::sin(t)) * radius);
    }
    return points;
}

}  // namespace

FlagDesign NationalFlags::argentina() {
    constexpr Color sky = hexColor(0x74ACDF), sun = hexColor(0xF6B40E);
    // The sun's 16 rays have their notches at 0.6 of the radius, 0.078, which makes them shorter
    // and blunter than the default star's.
    return FlagDesign()
        .horizontal({{sky}, {white}, {sky}})
        .star({middle, 0.13f, sun, 16, 0, 0.6f})
        .disc(middle, 0.075f, sun);
}

FlagDesign NationalFlags::australia() {
    FlagDesign flag;
    flag.field(hexColor(0x012169));
    // The canton is the upper quarter at the hoist. The helper lifts its clip before returning, so
    // the stars below, outside that quarter, are painted whole.
    unionCanton(flag, {0, 0, 0.75f, 0.5f});
    // The large star is centred in the quarter under the canton: x = 0.375 is half of 0.75, and y
    // = 0.75 is the middle of the lower half.
    flag.star({{0.375f, 0.75f}, 0.135f, white, 7, 0, 0.45f});
    for (Vec2 crux : {Vec2(1.125f, 0.83f), Vec2(0.93f, 0.47f), Vec2(1.125f, 0.17f), Vec2(1.3f, 0.4f)})
        flag.star({crux, 0.065f, white, 7, 0, 0.45f});
    // The smallest star gives only centre, radius and colour, so it falls back to five points
    // while the others have seven.
    return flag.star({{1.2f, 0.56f}, 0.035f, white});
}

FlagDesign NationalFlags::belgium() {
    // Bands without a weight count as 1, so three of them are 0.5 wide each.
    return FlagDesign().vertical({{black}, {hexColor(0xFDDA24)}, {hexColor(0xEF3340)}});
}

FlagDesign NationalFlags::brazil() {
    constexpr Color green = hexColor(0x009C3B), yellow = hexColor(0xFFDF00), blue = hexColor(0x002776);
    // The diamond keeps equal margins at opposite sides, 0.1275 left and right and 0.121 above and
    // below. The white band needs no clip: its farther end is about 0.222 from the centre, and
    // with half its width that makes 0.245, inside the disc's 0.25.
    return FlagDesign()
        .field(green)
        .polygon({{0.1275f, 0.5f}, {0.75f, 0.121f}, {1.3725f, 0.5f}, {0.75f, 0.879f}}, yellow)
        .disc(middle, 0.25f, blue)
        .polyline({{0.53f, 0.47f}, {0.75f, 0.44f}, {0.96f, 0.53f}}, 0.045f, white);
}

FlagDesign NationalFlags::cameroon() {
    constexpr Color yellow = hexColor(0xFCD116);
    return FlagDesign().vertical({{hexColor(0x007A5E)}, {hexColor(0xCE1126)}, {yellow}}).star({middle, 0.16f, yellow});
}

FlagDesign NationalFlags::colombia() {
    // Weights 2, 1 and 1 give the top band half the height and the others a quarter each.
    return FlagDesign().horizontal({{hexColor(0xFCD116), 2}, {hexColor(0x003893)}, {hexColor(0xCE1126)}});
}

FlagDesign NationalFlags::croatia() {
    constexpr Color red = hexColor(0xFF0000), blue = hexColor(0x171796), lightBlue = hexColor(0x3D7DCA);
    // Five squares of 0.06 make a shield 0.3 wide, so left = 0.6 centres it on x = 0.75. The red
    // box beneath shows as a border 0.01 wide.
    constexpr float field = 0.06f, left = 0.6f, top = 0.27f;
    FlagDesign flag;
    flag.horizontal({{red}, {white}, {blue}});
    // The chequered shield with the crown of five small shields above it.
    flag.box({left - 0.01f, top - 0.01f, 5 * field + 0.02f, 5 * field + 0.02f}, red);
    // Even sums are red, so the corners are red and the count is 13 red to 12 white.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
            flag.box({left + col * field, top + row * field, field, field}, (row + col) % 2 == 0 ? red : white);
    // Each small shield is inset by 0.004 on both sides, leaving gaps of 0.008. They span y = 0.20
    // to 0.255, ending just above the shield's border at 0.26.
    for (int i = 0; i < 5; ++i)
        flag.box({left + i * field + 0.004f, top - 0.07f, field - 0.008f, 0.055f}, i % 2 ? blue : lightBlue);
    return flag;
}

FlagDesign NationalFlags::denmark() {
    // The upright bar is centred at 14/37 of the width, about x = 0.568, nearer the hoist than the
    // middle.
    return FlagDesign().field(hexColor(0xC8102E)).cross({14.0f / 37 * FlagDesign::aspect, 0.5f}, 4.0f / 28, white);
}

FlagDesign NationalFlags::england() { return FlagDesign().field(white).cross(middle, 0.2f, hexColor(0xCE1124)); }

FlagDesign NationalFlags::france() {
    return FlagDesign().vertical({{hexColor(0x002395)}, {white}, {hexColor(0xED2939)}});
}

FlagDesign NationalFlags::germany() {
    return FlagDesign().horizontal({{black}, {hexColor(0xDD0000)}, {hexColor(0xFFCE00)}});
}

FlagDesign NationalFlags::ghana() {
    return FlagDesign()
        .horizontal({{hexColor(0xCE1126)}, {hexColor(0xFCD116)}, {hexColor(0x006B3F)}})
        .star({middle, 0.17f, black});
}

FlagDesign NationalFlags::iran() {
    constexpr Color red = hexColor(0xDA0000);
    FlagDesign flag;
    flag.horizontal({{hexColor(0x239F40)}, {white}, {red}});
    // The emblem, and the repeated script along the edges of the white band.
    flag.stroke({0.75f, 0.39f}, {0.75f, 0.61f}, 0.035f, red);
    // The two curves mirror each other about x = 0.75: 0.725 pairs with 0.775 and 0.69 with 0.81.
    flag.polyline({{0.725f, 0.4f}, {0.69f, 0.45f}, {0.69f, 0.55f}, {0.725f, 0.6f}}, 0.025f, red);
    flag.polyline({{0.775f, 0.4f}, {0.81f, 0.45f}, {0.81f, 0.55f}, {0.775f, 0.6f}}, 0.025f, red);
    // Eleven dashes run from x = 0.07 to 1.49, filling the width. At y = 0.315 and 0.685 they lie
    // in the green and red bands, just outside the white one, which spans 1/3 to 2/3.
    for (int i = 0; i < 11; ++i) {
        float x = 0.07f + i * 0.136f;
        flag.stroke({x, 0.315f}, {x + 0.06f, 0.315f}, 0.018f, white);
        flag.stroke({x, 0.685f}, {x + 0.06f, 0.685f}, 0.018f, white);
    }
    return flag;
}

FlagDesign NationalFlags::italy() {
    return FlagDesign().vertical({{hexColor(0x009246)}, {white}, {hexColor(0xCE2B37)}});
}

FlagDesign NationalFlags::ivoryCoast() {
    return FlagDesign().vertical({{hexColor(0xF77F00)}, {white}, {hexColor(0x009E60)}});
}

FlagDesign NationalFlags::jamaica() {
    constexpr Color green = hexColor(0x009B3A), gold = hexColor(0xFED100);
    constexpr float w = FlagDesign::aspect;
    // The green triangles leave black ones at hoist and fly. The gold strokes come last to cover
    // the seams, and they run to the flag's corners.
    return FlagDesign()
        .field(black)
        .polygon({{0, 0}, {w, 0}, middle}, green)
        .polygon({{0, 1}, middle, {w, 1}}, green)
        .stroke({0, 0}, {w, 1}, 0.14f, gold)
        .stroke({0, 1}, {w, 0}, 0.14f, gold);
}

FlagDesign NationalFlags::japan() { return FlagDesign().field(white).disc(middle, 0.3f, hexColor(0xBC002D)); }

FlagDesign NationalFlags::korea() {
    constexpr Color red = hexColor(0xCD2E3A), blue = hexColor(0x0047A0);
    constexpr float radius = 0.25f;
    // The emblem leans along the flag's diagonal, red above and blue below.
    const Vec2 diagonal = Vec2(3, 2).normalized();
    // The diagonal, about (0.832, 0.555), points from the upper hoist to the lower fly; its
    // quarter turn, about (-0.555, 0.832), points down, so the blue half is the lower one.
    const Vec2 below{-diagonal.y, diagonal.x};
    FlagDesign flag;
    flag.field(white);
    flag.disc(middle, radius, red).polygon(halfDisc(middle, radius, below), blue);
    // Two discs of half the radius, placed on the dividing line, turn the straight edge into an S:
    // red bulges into the blue half and blue into the red. They must follow the halves they cover.
    flag.disc(middle - diagonal * (radius / 2), radius / 2, red)
        .disc(middle + diagonal * (radius / 2), radius / 2, blue);
    constexpr float reach = 0.5f;
    // Mirrors the diagonal, giving the direction to the upper fly corner; its negative points to
    // the lower hoist.
    const Vec2 up{diagonal.x, -diagonal.y};
    // Each trigram sits 0.5 from the middle, here at about (0.334, 0.223), and gets the direction
    // away from the middle as outward, so its bars lie across that line.
    trigram(flag, middle - diagonal * reach, diagonal * -1.0f, {true, true, true});
    trigram(flag, middle + diagonal * reach, diagonal, {false, false, false});
    trigram(flag, middle + up * reach, up, {false, true, false});
    trigram(flag, middle - up * reach, up * -1.0f, {true, false, true});
    return flag;
}

FlagDesign NationalFlags::mexico() {
    constexpr Color green = hexColor(0x006847);
    // The emblem stays inside the white band, which spans x = 0.5 to 1.
    return FlagDesign()
        .vertical({{green}, {white}, {hexColor(0xCE1126)}})
        .polyline({{0.65f, 0.55f}, {0.75f, 0.63f}, {0.85f, 0.55f}}, 0.035f, green)
        .disc({0.75f, 0.47f}, 0.11f, hexColor(0x8C5A2B));
}

FlagDesign NationalFlags::morocco() {
    FlagDesign flag;
    flag.field(hexColor(0xC1272D));
    // The centre lies a little below the middle because a star reaches farther up than down: the
    // top tip is at 0.25 and the lowest ones at about 0.738, which leaves similar margins.
    return pentagramOutline(flag, {0.75f, 0.52f}, 0.27f, 0.04f, hexColor(0x006233));
}

FlagDesign NationalFlags::netherlands() {
    return FlagDesign().horizontal({{hexColor(0xAE1C28)}, {white}, {hexColor(0x21468B)}});
}

FlagDesign NationalFlags::nigeria() {
    constexpr Color green = hexColor(0x008751);
    return FlagDesign().vertical({{green}, {white}, {green}});
}

FlagDesign NationalFlags::peru() {
    constexpr Color red = hexColor(0xD91023);
    return FlagDesign().vertical({{red}, {white}, {red}});
}

FlagDesign NationalFlags::poland() { return FlagDesign().horizontal({{white}, {hexColor(0xDC143C)}}); }

FlagDesign NationalFlags::portugal() {
    constexpr Color red = hexColor(0xFF0000), blue = hexColor(0x003399);
    constexpr Vec2 sphere{0.6f, 0.5f};
    FlagDesign flag;
    // Weights 2 and 3 put the seam at 2/5 of 1.5, x = 0.6, exactly where the sphere is centred.
    flag.vertical({{hexColor(0x006600), 2}, {red, 3}}).disc(sphere, 0.2f, hexColor(0xFFCC00));
    // The shield: red border, white field, five blue shields in a cross.
    flag.box({0.515f, 0.36f, 0.17f, 0.22f}, red).disc({0.6f, 0.58f}, 0.085f, red);
    // Each box gets a round foot from a disc centred on its lower edge with half its width as
    // radius: 0.11 wide and 0.055 here. The white box starts 0.03 inside the red one, which leaves
    // the border.
    flag.box({0.545f, 0.39f, 0.11f, 0.17f}, white).disc({0.6f, 0.56f}, 0.055f, white);
    for (Vec2 shield :
         {Vec2(0.6f, 0.42f), Vec2(0.6f, 0.475f), Vec2(0.6f, 0.53f), Vec2(0.57f, 0.475f), Vec2(0.63f, 0.475f)})
        flag.disc(shield, 0.014f, blue);
    return flag;
}

FlagDesign NationalFlags::saudiArabia() {
    FlagDesign flag;
    flag.field(hexColor(0x006C35));
    // The creed as a baseline with the tall letters standing on it, and the sword below.
    flag.polyline({{0.36f, 0.44f}, {0.6f, 0.42f}, {0.9f, 0.45f}, {1.14f, 0.42f}}, 0.03f, white);
    // Each pair is a letter's x and the y of its top; the strokes start at y = 0.43, near the
    // baseline, and a smaller second number makes a taller letter.
    const float letters[][2] = {{0.42f, 0.3f},  {0.5f, 0.26f},  {0.58f, 0.33f}, {0.66f, 0.25f}, {0.76f, 0.3f},
                                {0.84f, 0.27f}, {0.93f, 0.32f}, {1.0f, 0.25f},  {1.08f, 0.3f}};
    for (const auto& letter : letters) flag.stroke({letter[0], 0.43f}, {letter[0], letter[1]}, 0.028f, white);
    // The blade, then the upright guard at x = 1.06, then the short grip beyond it toward the fly.
    flag.stroke({0.38f, 0.68f}, {1.06f, 0.68f}, 0.04f, white);
    flag.stroke({1.06f, 0.63f}, {1.06f, 0.73f}, 0.035f, white);
    return flag.stroke({1.06f, 0.68f}, {1.15f, 0.68f}, 0.035f, white);
}

FlagDesign NationalFlags::senegal() {
    constexpr Color green = hexColor(0x00853F);
    return FlagDesign().vertical({{green}, {hexColor(0xFDEF42)}, {hexColor(0xE31B23)}}).star({middle, 0.15f, green});
}

FlagDesign NationalFlags::spain() {
    constexpr Color red = hexColor(0xAA151B), silver = hexColor(0xD9D9D9);
    // The yellow band has half the height, from 0.25 to 0.75, and the emblem stays within it. The
    // pillars stand 0.13 either side of x = 0.5, and the disc of radius 0.07 rounds the foot of
    // the 0.14 wide shield.
    return FlagDesign()
        .horizontal({{red}, {hexColor(0xF1BF00), 2}, {red}})
        .stroke({0.37f, 0.36f}, {0.37f, 0.63f}, 0.03f, silver)
        .stroke({0.63f, 0.36f}, {0.63f, 0.63f}, 0.03f, silver)
        .box({0.43f, 0.34f, 0.14f, 0.2f}, red)
        .disc({0.5f, 0.54f}, 0.07f, red);
}

FlagDesign NationalFlags::sweden() {
    return FlagDesign()
        .field(hexColor(0x006AA7))
        .cross({6.0f / 16 * FlagDesign::aspect, 0.5f}, 0.2f, hexColor(0xFECC00));
}

FlagDesign NationalFlags::switzerland() {
    // Two boxes are used because cross would run its bars to the flag's edges. Both are centred on
    // the middle: 0.19 to 0.81 down and 0.44 to 1.06 across.
    return FlagDesign()
        .field(hexColor(0xDA291C))
        .box({0.65f, 0.19f, 0.2f, 0.62f}, white)
        .box({0.44f, 0.4f, 0.62f, 0.2f}, white);
}

FlagDesign NationalFlags::unitedStates() {
    constexpr Color red = hexColor(0xB22234);
    // Seven of the thirteen stripes high, so its lower edge falls exactly on the seam under the
    // seventh stripe.
    constexpr Rect canton{0, 0, 0.6f, 7.0f / 13};
    FlagDesign flag;
    flag.horizontal(
        {{red}, {white}, {red}, {white}, {red}, {white}, {red}, {white}, {red}, {white}, {red}, {white}, {red}});
    flag.box(canton, hexColor(0x3C3B6E));
    // Fifty stars: nine rows, six and five in turn.
    for (int row = 0; row < 9; ++row) {
        bool six = row % 2 == 0;
        for (int col = 0; col < (six ? 6 : 5); ++col) {
            // Columns fall on twelfths of the canton's width: 1, 3 to 11 in rows of six and 2, 4
            // to 10 in rows of five, so the stars are staggered. Rows fall on tenths of its
            // height. The float width comes first in the product, so the division is not a
            // whole-number one.
            Vec2 at{canton.width * (2 * col + (six ? 1 : 2)) / 12, canton.height * (row + 1) / 10};
            flag.star({at, 0.031f, white});
        }
    }
    return flag;
}

FlagDesign NationalFlags::uruguay() {
    constexpr Color blue = hexColor(0x0038A8), sun = hexColor(0xFCD116);
    // Five of the nine stripes high, and square because both directions use the same unit. The
    // canton ends where a blue stripe begins, so its lower edge shows clearly.
    constexpr float canton = 5.0f / 9;
    // The sun is centred at about 0.278 both ways, so its radius of 0.2 leaves a margin of about
    // 0.078 inside the canton.
    constexpr Vec2 sunCentre{canton / 2, canton / 2};
    return FlagDesign()
        .horizontal({{white}, {blue}, {white}, {blue}, {white}, {blue}, {white}, {blue}, {white}})
        .box({0, 0, canton, canton}, white)
        .star({sunCentre, 0.2f, sun, 16, 0, 0.55f})
        .disc(sunCentre, 0.09f, sun);
}

}  // namespace content
