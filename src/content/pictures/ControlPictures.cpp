/*
 * Paints the touch controls' pictures once, in the constructor, and afterwards just hands out the
 * stored textures. Each paint function lays shapes on a fresh canvas from back to front, shadow
 * before body before gloss, and passes it to finished, which makes the texture. Sizes are mostly
 * written in design units and multiplied by a factor k, so a picture keeps its proportions when
 * its pixel size changes. Button icons go through an IconPen, which lets the same drawing code
 * serve for the icon, its shadow and the sprint badge.
 */
#include "content/pictures/ControlPictures.h"

#include "content/pictures/Canvas.h"
#include "content/teams/HexColor.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/render/Texture.h"

#include <cmath>
#include <string>
#include <vector>

namespace content {

using platform::Color;
using platform::Rect;
using platform::Vec2;

namespace {

constexpr Color white{1, 1, 1, 1};
constexpr Color dragAccent{1.0f, 0.84f, 0.3f, 0.95f};
constexpr Color highlightYellow{1.0f, 0.88f, 0.3f, 1};
// Icons are drawn on a grid of this many units across the button.
constexpr float iconGrid = 128;

Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
// t = 0 gives a and t = 1 gives b, with alpha mixed as well; t is not clamped.
Color mixed(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// From hue in degrees, saturation and value, all opaque.
Color fromHsv(float hue, float saturation, float value) {
    // c is the spread between the strongest and weakest channel, x the channel in between, and m
    // lifts all three to reach value. Hue 60 with saturation 0.85 and value 0.95 gives c = x =
    // 0.8075 and m = 0.1425, so red and green are 0.95 and blue 0.1425: yellow.
    float c = value * saturation;
    float h = platform::mathf::wrapDegrees(hue) / 60.0f;
    float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    if (h < 1)
        r = c, g = x;
    else if (h < 2)
        r = x, g = c;
    else if (h < 3)
        g = c, b = x;
    else if (h < 4)
        g = x, b = c;
    else if (h < 5)
        r = x, b = c;
    else
        r = c, b = x;
    float m = value - c;
    return {r + m, g + m, b + m, 1};
}

// Places icon grid units on the canvas: around its centre, scaled, and shifted (a pressed
// button's icon sinks a little).
struct IconPen {
    Vec2 centre;
    float scale;

    // Grid point (64, 64) lands on centre. At scale 2, (74, 64) lies 20 pixels to its right.
    // Positions go through at and sizes through length, or a shrunken icon would keep its old
    // stroke widths.
    Vec2 at(float x, float y) const { return centre + Vec2(x - iconGrid / 2, y - iconGrid / 2) * scale; }
    float length(float units) const { return units * scale; }
};

// Centre and radius are in grid units. The accent disc is 3.5 units larger than the ink disc,
// which leaves an outline that parts the ball from what lies behind it.
void drawBall(Canvas& canvas, const IconPen& pen, Vec2 centre, float radius, Color ink, Color accent) {
    Vec2 c = pen.at(centre.x, centre.y);
    canvas.fillCircle(c, pen.length(radius + 3.5f), accent);
    canvas.fillCircle(c, pen.length(radius), ink);
    std::vector<Vec2> patch;
    for (int i = 0; i < 5; ++i) {
        // The five corners are 72 degrees apart, starting at -90, which points up because y runs
        // down.
        float angle = (-90.0f + 72.0f * i) * platform::mathf::deg2Rad;
        Vec2 corner = c + Vec2(std::cos(angle), std::sin(angle)) * pen.length(radius * 0.4f);
        patch.push_back(corner);
        canvas.strokeLine(corner, c + Vec2(std::cos(angle), std::sin(angle)) * pen.length(radius), pen.length(2.5f),
                          accent);
    }
    canvas.fillPolygon(patch, accent);
}

// Two chevrons: run faster.
void drawSprintIcon(Canvas& canvas, const IconPen& pen, Color ink, Color) {
    for (float x : {40.0f, 66.0f}) {
        // One polyline per chevron, so the bend is blended once; two separate lines would show a
        // darker spot there in the translucent shadow.
        const Vec2 chevron[] = {pen.at(x, 38), pen.at(x + 22, 64), pen.at(x, 90)};
        canvas.strokePolyline(chevron, pen.length(12), ink);
    }
}

// A ball sent along an arrow.
void drawPassIcon(Canvas& canvas, const IconPen& pen, Color ink, Color accent) {
    drawBall(canvas, pen, {28, 64}, 11, ink, accent);
    canvas.strokeLine(pen.at(46, 64), pen.at(82, 64), pen.length(11), ink);
    // The head starts at 76, before the shaft's end at 82, and is wide enough to hide the shaft's
    // round end.
    const Vec2 head[] = {pen.at(76, 40), pen.at(104, 64), pen.at(76, 88)};
    canvas.fillPolygon(head, ink);
}

// A ball flying into a goal with its net.
void drawShootIcon(Canvas& canvas, const IconPen& pen, Color ink, Color accent) {
    // Scaled from the ink's own alpha, so the net stays fainter than the frame in the shadow too:
    // 0.3 * 0.55 = 0.165.
    Color net = withAlpha(ink, ink.a * 0.55f);
    for (float x : {46.0f, 64.0f, 82.0f}) canvas.strokeLine(pen.at(x, 38), pen.at(x, 92), pen.length(2), net);
    for (float y : {56.0f, 74.0f}) canvas.strokeLine(pen.at(28, y), pen.at(100, y), pen.length(2), net);
    const Vec2 frame[] = {pen.at(28, 94), pen.at(28, 38), pen.at(100, 38), pen.at(100, 94)};
    canvas.strokePolyline(frame, pen.length(7), ink);
    // Drawn last, so that the ball covers the net lines behind it.
    drawBall(canvas, pen, {64, 80}, 16, ink, accent);
}

// A studded boot sliding in from the left.
void drawTackleIcon(Canvas& canvas, const IconPen& pen, Color ink, Color) {
    const Vec2 speedLines[] = {{16, 56}, {10, 68}, {16, 80}};
    for (Vec2 start : speedLines) canvas.strokeLine(pen.at(start.x, start.y), pen.at(26, start.y), pen.length(5), ink);
    const Vec2 boot[] = {pen.at(38, 44),  pen.at(56, 44), pen.at(62, 58), pen.at(88, 62), pen.at(100, 70),
                         pen.at(102, 78), pen.at(96, 84), pen.at(38, 84), pen.at(34, 72)};
    canvas.fillPolygon(boot, ink);
    for (float x : {44.0f, 60.0f, 76.0f, 90.0f})
        canvas.fillRoundedRect({pen.at(x - 4, 84).x, pen.at(0, 82).y, pen.length(8), pen.length(11)}, pen.length(2.5f),
                               ink);
}

using IconDrawer = void (*)(Canvas&, const IconPen&, Color ink, Color accent);

struct ButtonLook {
    const char* name;
    Color colour;
    IconDrawer icon;
};

ButtonLook lookOf(ControlButton which) {
    switch (which) {
        case ControlButton::Sprint: return {"sprint", hexColor(0xF39C12), drawSprintIcon};
        case ControlButton::Pass: return {"pass", hexColor(0x2E86DE), drawPassIcon};
        case ControlButton::Shoot: return {"shoot", hexColor(0xE74C3C), drawShootIcon};
        case ControlButton::Tackle: return {"tackle", hexColor(0x27AE60), drawTackleIcon};
    }
    // Reached when the value matches no enumerator; it gets the sprint look, so the icon pointer
    // is always usable.
    return {"sprint", hexColor(0xF39C12), drawSprintIcon};
}

std::shared_ptr<platform::Texture> finished(const Canvas& canvas, std::string name) {
    auto texture = canvas.toTexture(std::move(name));
    // With clamping, filtering at the border does not mix in pixels from the opposite edge.
    texture->setWrap(platform::TextureWrap::Clamp);
    return texture;
}

// A round button: a rim, a body in the button's colour, a gloss and the icon. Pressed, the
// body darkens, the gloss goes, a bright halo rings it and the icon sinks and shrinks.
std::shared_ptr<platform::Texture> paintButton(ControlButton which, bool pressed) {
    constexpr float size = ControlPictures::buttonSize;
    const float k = size / iconGrid;
    const Vec2 centre{size / 2, size / 2};
    ButtonLook look = lookOf(which);
    Canvas canvas(ControlPictures::buttonSize, ControlPictures::buttonSize);

    // The shadow reaches 64 + 3 + 60 = 127 units down, just inside the 128 of the canvas.
    canvas.fillCircle(centre + Vec2(0, 3 * k), 60 * k, Color(0, 0, 0, 0.35f));
    // Drawn before the rim disc of radius 58, which covers the inner part and leaves the halo
    // showing from 58 to 63.
    if (pressed) canvas.fillRing(centre, 57 * k, 63 * k, withAlpha(white, 0.8f));
    canvas.fillCircle(centre, 58 * k, pressed ? mixed(look.colour, white, 0.6f) : withAlpha(white, 0.95f));
    Vec2 top = centre - Vec2(0, 53 * k), bottom = centre + Vec2(0, 53 * k);
    canvas.fillCircle(centre, 53 * k,
                      pressed ? Paint::linear(top, look.colour * 0.55f, bottom, look.colour * 0.8f)
                              : Paint::linear(top, mixed(look.colour, white, 0.3f), bottom, look.colour * 0.85f));
    if (!pressed)
        canvas.fillCircle(centre - Vec2(0, 20 * k), 34 * k,
                          Paint::linear(centre - Vec2(0, 54 * k), withAlpha(white, 0.4f), centre - Vec2(0, 8 * k),
                                        withAlpha(white, 0)));

    IconPen pen{centre + Vec2(0, (pressed ? 3.0f : 0.0f) * k), k * (pressed ? 0.92f : 1.0f)};
    // The shadow follows the icon's pen, so it sinks and shrinks along with a pressed icon.
    IconPen shadowPen{pen.centre + Vec2(0, 2.5f * k), pen.scale};
    // The clear accent draws nothing, so a ball casts its shadow from the ink disc alone. The
    // shadow has to come before the icon, which then covers most of it.
    look.icon(canvas, shadowPen, Color(0, 0, 0, 0.3f), Color(0, 0, 0, 0));
    look.icon(canvas, pen, white, pressed ? look.colour * 0.55f : look.colour * 0.85f);
    return finished(canvas, std::string("button ") + look.name + (pressed ? " pressed" : ""));
}

// The joystick's base: a dark translucent disc with a ring and four arrowheads, lit in the
// drag colour while a finger holds the stick.
std::shared_ptr<platform::Texture> paintJoystickBackground(bool dragged) {
    constexpr float size = ControlPictures::joystickBackgroundSize;
    const Vec2 centre{size / 2, size / 2};
    // Lengths here are in units of 1/256 of the picture, so the outer disc of radius 124 leaves a
    // margin of 4.
    const float k = size / 256;
    Color ring = dragged ? dragAccent : withAlpha(white, 0.7f);
    Canvas canvas(ControlPictures::joystickBackgroundSize, ControlPictures::joystickBackgroundSize);
    canvas.fillCircle(centre, 124 * k, Color(0.05f, 0.07f, 0.12f, dragged ? 0.45f : 0.32f));
    canvas.fillRing(centre, 114 * k, 122 * k, ring);
    canvas.fillRing(centre, 60 * k, 63 * k, withAlpha(white, 0.25f));
    for (int i = 0; i < 4; ++i) {
        float angle = platform::mathf::pi / 2 * i;
        Vec2 out{std::cos(angle), std::sin(angle)};
        // The outward direction turned by a quarter, along which the arrowhead's base spreads 14
        // units each way. Base and tip at 88 and 104 keep the arrow between the rings at 63 and
        // 114.
        Vec2 side{-out.y, out.x};
        Vec2 tip = centre + out * (104 * k), base = centre + out * (88 * k);
        const Vec2 arrow[] = {tip, base + side * (14 * k), base - side * (14 * k)};
        canvas.fillPolygon(arrow, ring);
    }
    return finished(canvas, dragged ? "joystick background dragged" : "joystick background");
}

// The stick: a domed knob, grey at rest and in the drag colour while held.
std::shared_ptr<platform::Texture> paintStick(bool dragged) {
    constexpr float size = ControlPictures::stickSize;
    const Vec2 centre{size / 2, size / 2};
    const float k = size / 128;
    Canvas canvas(ControlPictures::stickSize, ControlPictures::stickSize);
    // The shadow is larger than the knob and 3 units lower, so it shows mainly below; 3 + 58 = 61
    // stays within the half size of 64.
    canvas.fillCircle(centre + Vec2(0, 3 * k), 58 * k, Color(0, 0, 0, 0.35f));
    Color light = dragged ? Color(1.0f, 0.92f, 0.55f, 1) : Color(0.93f, 0.95f, 0.98f, 1);
    Color dark = dragged ? Color(0.95f, 0.62f, 0.12f, 1) : Color(0.6f, 0.64f, 0.7f, 1);
    canvas.fillCircle(centre, 56 * k, Paint::linear(centre - Vec2(0, 56 * k), light, centre + Vec2(0, 56 * k), dark));
    canvas.fillRing(centre, 52 * k, 56 * k, Color(0, 0, 0, 0.25f));
    canvas.fillRing(centre, 26 * k, 29 * k, Color(0, 0, 0, 0.15f));
    // This disc's gradient ends at the knob's centre with alpha 0, so the highlight melts into the
    // dome instead of ending at an edge.
    canvas.fillCircle(centre - Vec2(0, 18 * k), 32 * k,
                      Paint::linear(centre - Vec2(0, 50 * k), withAlpha(white, 0.55f), centre, withAlpha(white, 0)));
    return finished(canvas, dragged ? "joystick stick dragged" : "joystick stick");
}

// The ring on the grass under the controlled player, seen from above, with a soft glow.
std::shared_ptr<platform::Texture> paintHighlight() {
    constexpr float size = ControlPictures::highlightSize;
    const Vec2 centre{size / 2, size / 2};
    const float k = size / 128;
    Canvas canvas(ControlPictures::highlightSize, ControlPictures::highlightSize);
    // The glow comes from translucent layers that add up towards the bright band from 46 to 55.
    // Between 40 and 43 the disc and the widest ring overlap: 0.14 + 0.14 * 0.86 is about 0.26.
    canvas.fillCircle(centre, 46 * k, withAlpha(highlightYellow, 0.14f));
    canvas.fillRing(centre, 40 * k, 62 * k, withAlpha(highlightYellow, 0.14f));
    canvas.fillRing(centre, 43 * k, 59 * k, withAlpha(highlightYellow, 0.28f));
    canvas.fillRing(centre, 46 * k, 55 * k, withAlpha(highlightYellow, 0.95f));
    canvas.fillRing(centre, 46 * k, 48.5f * k, withAlpha(white, 0.6f));
    return finished(canvas, "highlight");
}

// One segment of the shot-power bar: green for step 1 through yellow to red for the last.
std::shared_ptr<platform::Texture> paintShotPowerSegment(int step) {
    constexpr float w = ControlPictures::shotPowerSegmentWidth, h = ControlPictures::shotPowerSegmentHeight;
    // Runs from 0 at step 1 to 1 at the last step, which takes the hue from 120 (green) through 60
    // (yellow) to 0 (red). There must be more than one step, as this divides by the count less
    // one.
    float t = (step - 1) / static_cast<float>(ControlPictures::shotPowerSteps - 1);
    Color colour = fromHsv(120.0f * (1 - t), 0.85f, 0.95f);
    Canvas canvas(ControlPictures::shotPowerSegmentWidth, ControlPictures::shotPowerSegmentHeight);
    canvas.fillRoundedRect({0, 0, w, h}, w * 0.25f, Color(0.05f, 0.05f, 0.08f, 0.6f));
    // Inset by 2 pixels on each side, so the dark shape beneath stays visible as a border.
    canvas.fillRoundedRect({2, 2, w - 4, h - 4}, w * 0.2f,
                           Paint::linear({0, 2}, mixed(colour, white, 0.35f), {0, h - 2}, colour * 0.8f));
    canvas.fillRoundedRect({w * 0.2f, h * 0.08f, w * 0.25f, h * 0.84f}, w * 0.12f, withAlpha(white, 0.25f));
    return finished(canvas, "shot power " + std::to_string(step));
}

// One surface of the sprint bar, lit from above: its colour lighter at the top, darker below.
std::shared_ptr<platform::Texture> paintSprintBarSurface(Color colour, const char* name) {
    constexpr float size = ControlPictures::sprintBarPictureSize;
    Canvas canvas(ControlPictures::sprintBarPictureSize, ControlPictures::sprintBarPictureSize);
    canvas.fillRect({0, 0, size, size},
                    Paint::linear({0, 0}, mixed(colour, white, 0.3f), {0, size}, colour * 0.8f));
    return finished(canvas, name);
}

// A badge in the sprint button's colour: speed lines behind a ball racing right, and the
// button's two chevrons ahead of it.
std::shared_ptr<platform::Texture> paintSprintWithBall() {
    constexpr float w = ControlPictures::sprintWithBallWidth, h = ControlPictures::sprintWithBallHeight;
    const Color sprint = lookOf(ControlButton::Sprint).colour;
    Canvas canvas(ControlPictures::sprintWithBallWidth, ControlPictures::sprintWithBallHeight);
    canvas.fillRoundedRect({4, 8, w - 8, h - 8}, h / 2 - 8, Color(0, 0, 0, 0.35f));
    // The rim ends 8 pixels above the bottom of the canvas, which leaves room for the shadow. The
    // body that follows is inset by 6 more on each side, and that is the width of rim that shows.
    canvas.fillRoundedRect({4, 4, w - 8, h - 12}, h / 2 - 8, withAlpha(white, 0.95f));
    canvas.fillRoundedRect({10, 10, w - 20, h - 24}, h / 2 - 14,
                           Paint::linear({0, 10}, mixed(sprint, white, 0.3f), {0, h - 14}, sprint * 0.85f));
    canvas.fillRoundedRect({24, 14, w - 48, (h - 24) * 0.4f}, (h - 24) * 0.2f,
                           Paint::linear({0, 14}, withAlpha(white, 0.35f), {0, 14 + (h - 24) * 0.4f}, withAlpha(white, 0)));
    // The pen's grid is the button's: 128 units for the badge's height.
    const float k = h / iconGrid;
    const IconPen pen{{w / 2 - 18 * k, h / 2 - 4}, k};
    // Grid positions may be negative: the middle line starts at -4 to stick out behind the others.
    // All end at 34, and with the round cap at 37.5 they stop short of the ball's outline at 40.5.
    for (const auto& [y, from] : {std::pair{50.0f, 8.0f}, {64.0f, -4.0f}, {78.0f, 8.0f}})
        canvas.strokeLine(pen.at(from, y), pen.at(34, y), pen.length(7), withAlpha(white, 0.85f));
    drawBall(canvas, pen, {64, 64}, 20, white, sprint * 0.8f);
    // A second pen moves the sprint icon ahead of the ball and draws it at 0.8 of the size, with
    // no change to the icon's own code.
    const IconPen chevrons{{w / 2 + 46 * k, h / 2 - 4}, k * 0.8f};
    drawSprintIcon(canvas, chevrons, white, sprint);
    return finished(canvas, "sprint with the ball");
}

}  // namespace

ControlPictures::ControlPictures() {
    for (ControlButton which :
         {ControlButton::Sprint, ControlButton::Pass, ControlButton::Shoot, ControlButton::Tackle})
        for (bool pressed : {false, true}) buttons_[static_cast<int>(which)][pressed] = paintButton(which, pressed);
    joystick_[StickAtRest] = paintStick(false);
    joystick_[BackgroundAtRest] = paintJoystickBackground(false);
    joystick_[StickDragged] = paintStick(true);
    joystick_[BackgroundDragged] = paintJoystickBackground(true);
    highlight_ = paintHighlight();
    // Steps count from 1 and the array from 0; shotPowerSegment makes the same shift when reading.
    for (int step = 1; step <= shotPowerSteps; ++step) shotPower_[step - 1] = paintShotPowerSegment(step);
    sprintBarFill_ = paintSprintBarSurface(lookOf(ControlButton::Sprint).colour, "sprint bar fill");
    sprintBarBacking_ = paintSprintBarSurface(Color(0.08f, 0.1f, 0.16f, 1), "sprint bar backing");
    sprintBarRim_ = paintSprintBarSurface(Color(0.92f, 0.94f, 0.97f, 1), "sprint bar rim");
    sprintWithBall_ = paintSprintWithBall();
}

// Returns a reference into this object, so it must not outlive it; copy the shared pointer to keep
// the texture longer.
const std::shared_ptr<platform::Texture>& ControlPictures::button(ControlButton which, bool pressed) const {
    return buttons_[static_cast<int>(which)][pressed];
}

const std::shared_ptr<platform::Texture>& ControlPictures::shotPowerSegment(int step) const {
    if (step >= 1 && step <= shotPowerSteps) return shotPower_[step - 1];
    platform::Log::error("control pictures: the shot-power meter has steps 1.." + std::to_string(shotPowerSteps) +
                         ", not " + std::to_string(step) + "; showing nothing");
    // A step out of range gets this member instead of a read past the array, so the returned
    // reference still points at a living object.
    return none_;
}

}  // namespace content
