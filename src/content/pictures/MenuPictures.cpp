/*
 * Draws the menu pictures in code onto canvases and keeps the finished textures for the scenes to
 * share. The constructor does all the painting, and the accessors only look up what it stored.
 * Each button is built from back to front as shadow, white rim, shaded body and gloss, with a
 * round button's icon on top, so the order of the fills decides what stays visible. Icons are laid
 * out on a grid of their own and scaled to pixels by a pen.
 */
#include "content/pictures/MenuPictures.h"

#include "content/pictures/Canvas.h"
#include "content/teams/HexColor.h"
#include "platform/render/Texture.h"

#include <string>

namespace content {

using platform::Color;
using platform::Rect;
using platform::Vec2;

namespace {

constexpr Color white{1, 1, 1, 1};
constexpr Color shadow{0, 0, 0, 0.35f};
constexpr float iconGrid = 128;

Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
// Moves each channel the fraction t of its way to white and keeps alpha: a channel of 0.4 with t
// 0.3 becomes 0.58.
Color lighter(Color c, float t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a}; }

std::shared_ptr<platform::Texture> finished(const Canvas& canvas, std::string name) {
    auto texture = canvas.toTexture(std::move(name));
    // Clamping keeps filtered samples at the border from blending in the opposite edge when the
    // picture is stretched.
    texture->setWrap(platform::TextureWrap::Clamp);
    return texture;
}

Color colourOf(MenuButtonColour colour) {
    switch (colour) {
        case MenuButtonColour::Go: return hexColor(0x27AE60);
        case MenuButtonColour::Choice: return hexColor(0x2E86DE);
        case MenuButtonColour::Leave: return hexColor(0xD35400);
    }
    // Reached only by a value outside the enumerators, which then gets the Go colour.
    return hexColor(0x27AE60);
}

// A pill with a white rim, a body shaded from light to dark and a gloss over its top half.
std::shared_ptr<platform::Texture> paintWideButton(MenuButtonColour which) {
    constexpr float w = MenuPictures::wideButtonWidth, h = MenuPictures::wideButtonHeight;
    const Color colour = colourOf(which);
    Canvas canvas(MenuPictures::wideButtonWidth, MenuPictures::wideButtonHeight);
    // The shadow has the rim's size but sits 6 pixels lower, from y 10 to 126 against 4 to 120, so
    // only its lower edge shows below the rim.
    canvas.fillRoundedRect({4, 10, w - 8, h - 12}, h * 0.42f, shadow);
    canvas.fillRoundedRect({4, 4, w - 8, h - 12}, h * 0.42f, withAlpha(white, 0.95f));
    // Inset 6 pixels from the rim on all sides. The gradient ends at h - 14 = 114, exactly the
    // body's bottom edge, so the inset and the end point must change together.
    canvas.fillRoundedRect({10, 10, w - 20, h - 24}, h * 0.37f,
                           Paint::linear({0, 10}, lighter(colour, 0.3f), {0, h - 14}, colour * 0.75f));
    canvas.fillRoundedRect({22, 14, w - 44, h * 0.34f}, h * 0.17f,
                           Paint::linear({0, 14}, withAlpha(white, 0.45f), {0, 14 + h * 0.34f}, withAlpha(white, 0.05f)));
    return finished(canvas, "menu button " + std::to_string(static_cast<int>(which)));
}

// Turns grid units into pixels for both positions and thicknesses, so an icon keeps its
// proportions at another button size. With a scale of 2, the point (50, 86) lands on pixel (100,
// 172).
struct IconPen {
    float scale;
    Vec2 at(float x, float y) const { return Vec2(x, y) * scale; }
    float length(float units) const { return units * scale; }
};

void drawNote(Canvas& c, const IconPen& p, Color ink) {
    c.fillCircle(p.at(50, 86), p.length(12), ink);
    c.fillCircle(p.at(82, 78), p.length(12), ink);
    c.strokeLine(p.at(60, 86), p.at(60, 38), p.length(7), ink);
    c.strokeLine(p.at(92, 78), p.at(92, 30), p.length(7), ink);
    // The beam covers the upper ends of both stems, which stop inside it at y 38 and 30.
    const Vec2 beam[] = {p.at(57, 34), p.at(95, 24), p.at(95, 38), p.at(57, 48)};
    c.fillPolygon(beam, ink);
}

void drawSpeaker(Canvas& c, const IconPen& p, Color ink) {
    const Vec2 body[] = {p.at(30, 52), p.at(46, 52), p.at(66, 34), p.at(66, 94), p.at(46, 76), p.at(30, 76)};
    c.fillPolygon(body, ink);
}

void drawWaves(Canvas& c, const IconPen& p, Color ink) {
    const Vec2 near[] = {p.at(76, 52), p.at(82, 64), p.at(76, 76)};
    const Vec2 far[] = {p.at(86, 42), p.at(96, 64), p.at(86, 86)};
    c.strokePolyline(near, p.length(6), ink);
    c.strokePolyline(far, p.length(6), ink);
}

// Must be drawn after the icon it crosses out. The white line lies on the wider red one and leaves
// (13 - 6) / 2 = 3.5 units of red showing on each side.
void drawStrike(Canvas& c, const IconPen& p) {
    c.strokeLine(p.at(30, 30), p.at(98, 98), p.length(13), hexColor(0xC0392B));
    c.strokeLine(p.at(30, 30), p.at(98, 98), p.length(6), white);
}

void drawArrow(Canvas& c, const IconPen& p, Color ink, bool pointsRight) {
    // Mirrors the arrow about the middle of the grid when it points left: the tip at 92 moves to
    // 128 - 92 = 36.
    auto x = [&](float units) { return pointsRight ? units : iconGrid - units; };
    const Vec2 head[] = {p.at(x(92), 64), p.at(x(58), 32), p.at(x(58), 96)};
    c.fillPolygon(head, ink);
    // The shaft runs to 66, past the head's base at 58, so the two shapes overlap and leave no
    // gap.
    c.strokeLine(p.at(x(34), 64), p.at(x(66), 64), p.length(18), ink);
}

void drawIcon(Canvas& c, const IconPen& p, MenuIcon icon, Color ink) {
    switch (icon) {
        case MenuIcon::MusicOn: drawNote(c, p, ink); break;
        case MenuIcon::MusicOff: drawNote(c, p, ink); drawStrike(c, p); break;
        case MenuIcon::SoundOn: drawSpeaker(c, p, ink); drawWaves(c, p, ink); break;
        case MenuIcon::SoundOff: drawSpeaker(c, p, ink); drawStrike(c, p); break;
        case MenuIcon::Pause:
            // The two bars span 42 to 58 and 70 to 86, which centres the pair on 64, the middle of
            // the grid.
            c.fillRoundedRect({p.at(42, 36).x, p.at(0, 36).y, p.length(16), p.length(56)}, p.length(4), ink);
            c.fillRoundedRect({p.at(70, 36).x, p.at(0, 36).y, p.length(16), p.length(56)}, p.length(4), ink);
            break;
        case MenuIcon::Previous: drawArrow(c, p, ink, false); break;
        case MenuIcon::Next: drawArrow(c, p, ink, true); break;
        case MenuIcon::Back: {
            // The shaft rises from the lower right and turns left. It ends at 50, inside the head
            // whose base is at 54, so the joint is covered.
            const Vec2 hook[] = {p.at(88, 92), p.at(88, 58), p.at(50, 58)};
            c.strokePolyline(hook, p.length(14), ink);
            const Vec2 head[] = {p.at(28, 58), p.at(54, 34), p.at(54, 82)};
            c.fillPolygon(head, ink);
            break;
        }
        case MenuIcon::Quit:
            c.strokeLine(p.at(40, 40), p.at(88, 88), p.length(16), ink);
            c.strokeLine(p.at(88, 40), p.at(40, 88), p.length(16), ink);
            break;
    }
}

Color bodyOf(MenuIcon icon) {
    switch (icon) {
        case MenuIcon::Quit:
        case MenuIcon::Back: return colourOf(MenuButtonColour::Leave);
        case MenuIcon::Previous:
        case MenuIcon::Next: return colourOf(MenuButtonColour::Go);
        // Takes in the music, sound and pause icons. A new icon without a case of its own also
        // lands here.
        default: return colourOf(MenuButtonColour::Choice);
    }
}

std::shared_ptr<platform::Texture> paintRoundButton(MenuIcon icon) {
    constexpr float size = MenuPictures::roundButtonSize;
    const Vec2 centre{size / 2, size / 2};
    const Color body = bodyOf(icon);
    Canvas canvas(MenuPictures::roundButtonSize, MenuPictures::roundButtonSize);
    // With the centre at 64, the shadow reaches down to 64 + 3 + 60 = 127, just inside the 128
    // pixel canvas. A larger radius or offset would be cut off.
    canvas.fillCircle(centre + Vec2(0, 3), 60, shadow);
    canvas.fillCircle(centre, 58, withAlpha(white, 0.95f));
    canvas.fillCircle(centre, 53, Paint::linear(centre - Vec2(0, 53), lighter(body, 0.3f), centre + Vec2(0, 53), body * 0.8f));
    // The gloss circle spans y 10 to 78, but its gradient is fully transparent from y 56 on, so
    // the circle's lower edge never shows as a line across the body.
    canvas.fillCircle(centre - Vec2(0, 20), 34,
                      Paint::linear(centre - Vec2(0, 54), withAlpha(white, 0.4f), centre - Vec2(0, 8), withAlpha(white, 0)));
    const IconPen pen{size / iconGrid};
    drawIcon(canvas, IconPen{pen.scale}, icon, white);
    return finished(canvas, "menu icon " + std::to_string(static_cast<int>(icon)));
}

std::shared_ptr<platform::Texture> paintPanel() {
    constexpr float w = MenuPictures::panelWidth, h = MenuPictures::panelHeight;
    Canvas canvas(MenuPictures::panelWidth, MenuPictures::panelHeight);
    canvas.fillRoundedRect({0, 0, w, h}, 36, Color(0.9f, 0.92f, 1.0f, 0.85f));
    // Inset by 5 pixels, which leaves the pale rectangle below visible as a border.
    canvas.fillRoundedRect({5, 5, w - 10, h - 10}, 32,
                           Paint::linear({0, 0}, Color(0.09f, 0.16f, 0.3f, 0.96f), {0, h}, Color(0.03f, 0.06f, 0.13f, 0.96f)));
    return finished(canvas, "menu panel");
}

// Floodlit stands at the top, a striped pitch seen from above the halfway line below them.
std::shared_ptr<platform::Texture> paintBackdrop() {
    constexpr float w = MenuPictures::backdropWidth, h = MenuPictures::backdropHeight;
    const float horizon = h * 0.38f;
    Canvas canvas(MenuPictures::backdropWidth, MenuPictures::backdropHeight);
    canvas.fillRect({0, 0, w, horizon}, Paint::linear({0, 0}, hexColor(0x050B1E), {0, horizon}, hexColor(0x1B2F5E)));
    for (int i = 0; i < 6; ++i) {
        // Spreads the six lamps evenly and symmetrically, from 0.08 to 0.92 of the width. Each is
        // a faint wide halo with a small bright core.
        const float x = w * (0.08f + 0.168f * i);
        canvas.fillCircle({x, horizon * 0.12f}, 12, Color(1, 0.97f, 0.85f, 0.08f));
        canvas.fillCircle({x, horizon * 0.12f}, 4, Color(1, 0.98f, 0.9f, 0.7f));
    }
    canvas.fillRect({0, horizon * 0.7f, w, horizon * 0.3f}, Color(0.1f, 0.13f, 0.25f, 1));
    for (int stripe = 0; stripe < 10; ++stripe) {
        const Color grass = stripe % 2 ? hexColor(0x2E8B3A) : hexColor(0x379E45);
        // Each stripe is one pixel wider than its tenth of the width, and the next one paints over
        // the excess, so no seam of background shows between them.
        canvas.fillRect({w * stripe / 10.0f, horizon, w / 10.0f + 1, h - horizon}, grass);
    }
    // The factor rises from 0.7 at the horizon to 1 at the bottom edge, so the far grass is
    // darker. This comes before the white lines so that they are not shaded too.
    canvas.shade({0, horizon, w, h - horizon}, [&](int, int y) { return 0.7f + 0.3f * (static_cast<float>(y) - horizon) / (h - horizon); });
    const Color line = withAlpha(white, 0.75f);
    canvas.strokeLine({w / 2, horizon}, {w / 2, h}, 3, line);
    // Radii 58 and 61 give the circle the same 3 pixel thickness as the halfway line.
    canvas.fillRing({w / 2, h * 0.72f}, 58, 61, line);
    // Drawn last so that it dims sky, stands, pitch and lines alike.
    canvas.fillRect({0, 0, w, h}, Color(0, 0, 0, 0.25f));
    return finished(canvas, "menu backdrop");
}

}  // namespace

// The loops turn indices into enumerators, so both enums must count up from 0 without gaps and the
// two counts must match them: Quit is 8, so iconCount is 9. An enumerator added without raising
// its count would have no picture and would index past the array.
MenuPictures::MenuPictures() {
    for (int colour = 0; colour < colourCount; ++colour)
        wideButtons_[static_cast<std::size_t>(colour)] = paintWideButton(static_cast<MenuButtonColour>(colour));
    for (int icon = 0; icon < iconCount; ++icon)
        roundButtons_[static_cast<std::size_t>(icon)] = paintRoundButton(static_cast<MenuIcon>(icon));
    panel_ = paintPanel();
    backdrop_ = paintBackdrop();
}

// The index is not checked, so the colour must be a real enumerator. The reference lives as long
// as this object; copy the pointer to keep the texture longer.
const std::shared_ptr<platform::Texture>& MenuPictures::wideButton(MenuButtonColour colour) const {
    return wideButtons_[static_cast<std::size_t>(colour)];
}

const std::shared_ptr<platform::Texture>& MenuPictures::roundButton(MenuIcon icon) const {
    return roundButtons_[static_cast<std::size_t>(icon)];
}

}  // namespace content
