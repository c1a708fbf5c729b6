/*
 * Draws the radar from the engine's live objects on each repaint. draw() works out the pitch
 * rectangle, paints the ground and lines, then the human side, the computer side and finally the
 * ball, so later items cover earlier ones. Players and ball are looked up by tag and keepers by
 * name, and each world position is mapped into the rectangle by radarPoint.
 */
#include "devtools/RadarOverlay.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Gui.h"
#include "platform/render/Texture.h"

#include <algorithm>

namespace devtools {

using platform::Color;
using platform::GameObject;
using platform::Gui;
using platform::Rect;
using platform::Vec2;
using platform::Vec3;

namespace {

// Layout units (screen height / 640).
constexpr float radarWidth = 200;
constexpr float margin = 10;
constexpr float playerDot = 6;
constexpr float ballDot = 8;
constexpr float line = 1;
constexpr float dotRim = 1;
// A tall window still keeps the radar in the top-right quarter.
constexpr float mostOfScreenWidth = 0.4f;

// Every rectangle of the radar is this tinted: one texture shared by every radar of the run,
// so a radar made by each scene load leaves no picture behind for the renderer to keep.
const platform::Texture& plainWhite() {
    // Made on the first fill. Being white, it lets the tint passed to drawTexture decide the
    // colour.
    static const platform::Texture white{"radar plain white", 1, 1, Color::white()};
    return white;
}

void fill(Gui& gui, Rect rect, Color color) { gui.drawTexture(rect, &plainWhite(), color); }

// Screen y grows downward while z grows up the radar.
Vec2 radarPoint(Rect pitch, Vec3 position) {
    constexpr float halfLength = RadarOverlay::halfLength;
    constexpr float halfWidth = RadarOverlay::halfWidth;
    // Clamping first keeps the share within 0 to 1: x = -55 gives 0, x = 0 gives 0.5, and x = 60
    // is held at 55 and gives 1.
    const float alongShare = (std::clamp(position.x, -halfLength, halfLength) + halfLength) / (2 * halfLength);
    // The subtraction flips the axis: z = 37.5 gives 0, the top edge, and z = -37.5 gives 1, the
    // bottom.
    const float acrossShare = (halfWidth - std::clamp(position.z, -halfWidth, halfWidth)) / (2 * halfWidth);
    return {pitch.x + alongShare * pitch.width, pitch.y + acrossShare * pitch.height};
}

Color shirtColorOr(const std::function<std::optional<Color>()>& source, Color fallback) {
    // Calling an empty std::function throws, so it is tested before the call.
    if (!source) return fallback;
    return source().value_or(fallback);
}

}  // namespace

RadarOverlay::RadarOverlay() : DeveloperOverlay(platform::Key::R) { found_.reserve(32); }

Rect RadarOverlay::pitchRect(const Gui& gui) {
    const float u = layoutUnit(gui);
    const float screenWidth = static_cast<float>(gui.screenWidth());
    const float width = std::min(radarWidth * u, mostOfScreenWidth * screenWidth);
    // Height follows from the width, so the pitch keeps its proportions even when a narrow window
    // has reduced the width: 200 wide gives about 136 high.
    const float height = width * halfWidth / halfLength;
    return {screenWidth - margin * u - width, margin * u, width, height};
}

void RadarOverlay::draw(Gui& gui) {
    const float u = layoutUnit(gui);
    const Rect pitch = pitchRect(gui);
    // Lines never get thinner than one pixel, however small the window.
    drawPitch(gui, pitch, std::max(1.0f, line * u));
    // The Side holds references to the tag and name lists, and lives only for this call.
    drawSide(gui, pitch, {humanTags, humanKeeperNames, shirtColorOr(humanShirtColor, humanColor)}, playerDot * u);
    drawSide(gui, pitch, {computerTags, computerKeeperNames, shirtColorOr(computerShirtColor, computerColor)},
             playerDot * u);
    drawTagged(gui, pitch, ballTag, ballColor, ballDot * u, 0);
}

void RadarOverlay::drawPitch(Gui& gui, Rect pitch, float lineWidth) const {
    fill(gui, pitch, pitchColor);
    fill(gui, {pitch.x, pitch.y, pitch.width, lineWidth}, lineColor);
    fill(gui, {pitch.x, pitch.yMax() - lineWidth, pitch.width, lineWidth}, lineColor);
    fill(gui, {pitch.x, pitch.y, lineWidth, pitch.height}, lineColor);
    fill(gui, {pitch.xMax() - lineWidth, pitch.y, lineWidth, pitch.height}, lineColor);
    fill(gui, {pitch.center().x - lineWidth / 2, pitch.y, lineWidth, pitch.height}, lineColor);
}

void RadarOverlay::drawSide(Gui& gui, Rect pitch, const Side& side, float dotSize) {
    const float rim = std::max(1.0f, dotRim * layoutUnit(gui));
    for (const std::string& tag : side.tags) drawTagged(gui, pitch, tag, side.color, dotSize, rim);
    // A name that finds no object is skipped.
    for (const std::string& name : side.keeperNames)
        if (const GameObject* keeper = engine().find(name)) drawDot(gui, pitch, *keeper, side.color, dotSize, rim);
}

void RadarOverlay::drawTagged(Gui& gui, Rect pitch, const std::string& tag, Color color, float dotSize,
                              float rimWidth) {
    // One buffer serves every tag, so its contents must be used before the next lookup.
    engine().findAllWithTag(tag, found_);
    for (const GameObject* object : found_) drawDot(gui, pitch, *object, color, dotSize, rimWidth);
}

void RadarOverlay::drawDot(Gui& gui, Rect pitch, const GameObject& object, Color color, float size,
                           float rimWidth) const {
    const Vec2 at = radarPoint(pitch, object.transform().position());
    // The ball is drawn with a rim of 0 and so gets no ring. For the others a larger square goes
    // down first: size 6 with rim 1 gives 8, leaving 1 visible on each side.
    if (rimWidth > 0) {
        const float outer = size + 2 * rimWidth;
        fill(gui, {at.x - outer / 2, at.y - outer / 2, outer, outer}, dotRimColor);
    }
    fill(gui, {at.x - size / 2, at.y - size / 2, size, size}, color);
}

}  // namespace devtools
