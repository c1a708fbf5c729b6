/*
 * Places tagged objects in a scene, steps a frame and finds the radar's pitch, dots and lines
 * again in the draw list by their colour and shape. The order matters: objects, screen size and
 * the radar's public fields are set first, then step draws them, and only then do the helpers read
 * the result. Positions are compared as shares of the pitch rectangle, which keeps those checks
 * independent of the radar's size on screen.
 */
#include "DevtoolsFixture.h"

#include "devtools/RadarOverlay.h"
#include "match/SceneTags.h"

#include <optional>

using namespace platform;
using namespace devtools;

class RadarOverlayTest : public DevtoolsFixture {
protected:
    RadarOverlay& radar = engine.createObject("radar").addComponent<RadarOverlay>();

    // The radar member is built before this body runs, so each test starts with the radar already
    // shown.
    RadarOverlayTest() { radar.setShown(true); }

    // The reference handed back lets a test move the object or switch it off later.
    GameObject& place(const char* name, const char* tag, Vec3 at) {
        GameObject& o = engine.createObject(name);
        o.setTag(tag);
        o.transform().setPosition(at);
        return o;
    }
    // The first image in the pitch colour, or nothing if none was drawn.
    std::optional<Rect> pitch() const {
        for (const DrawCommand& c : drawn())
            if (c.kind == DrawKind::Image && c.color == radar.pitchColor) return c.rect;
        return std::nullopt;
    }
    // Square marks of that colour: the pitch lines are never square.
    std::vector<Rect> dots(Color color) const {
        // Keeps the order of drawing, so back() is the dot drawn last in that colour.
        std::vector<Rect> found;
        for (const DrawCommand& c : drawn())
            if (c.kind == DrawKind::Image && c.color == color && c.rect.width == c.rect.height) found.push_back(c.rect);
        return found;
    }
    // Where a dot sits on the radar: 0 to 1 from its left edge and from its top edge.
    Vec2 share(Rect dot) const {
        // Needs a pitch in the current draw list, because the optional is dereferenced directly.
        const Rect p = *pitch();
        return {(dot.center().x - p.x) / p.width, (dot.center().y - p.y) / p.height};
    }
};

struct RadarSpot {
    Vec3 pitchPosition;
    Vec2 radarShare;
    const char* what;
};

TEST_F(RadarOverlayTest, APlayerShowsWhereHeStandsWithTheHumanAttackingRight) {
    // The pitch is 110 by 75 with its origin at the centre spot, so the share across is (x + 55) /
    // 110 and the share down is (37.5 - z) / 75. For x = -27.5 and z = -18.75 that gives 27.5 /
    // 110 = 0.25 and 56.25 / 75 = 0.75. Positions beyond the edges are held to them: (70, -50)
    // counts as (55, -37.5).
    const RadarSpot spots[] = {
        {{0, 0, 0}, {0.5f, 0.5f}, "centre spot"},
        {{55, 0, 37.5f}, {1, 0}, "the computer's goal line, far touch line"},
        {{-27.5f, 0, -18.75f}, {0.25f, 0.75f}, "the human's half, near side"},
        {{40, 3, 10}, {95 / 110.f, 27.5f / 75}, "height does not matter"},
        {{70, 0, -50}, {1, 1}, "off the pitch: on the nearest corner"},
    };
    // One player is moved from spot to spot, so a second dot would mean that an old one stayed
    // behind.
    GameObject& player = place("striker", game::SceneTags::humanPlayer, {});
    for (const RadarSpot& s : spots) {
        player.transform().setPosition(s.pitchPosition);
        step();
        ASSERT_TRUE(pitch()) << s.what;
        const std::vector<Rect> human = dots(radar.humanColor);
        ASSERT_EQ(human.size(), 1u) << s.what;
        EXPECT_NEAR(share(human[0]).x, s.radarShare.x, 1e-3f) << s.what;
        EXPECT_NEAR(share(human[0]).y, s.radarShare.y, 1e-3f) << s.what;
    }
}

TEST_F(RadarOverlayTest, ShowsBothSidesWithTheirKeepersAndTheBallOnTop) {
    place("p1", game::SceneTags::humanPlayer, {-10, 0, 5});
    place("p2", game::SceneTags::humanPlayer, {10, 0, -5});
    place("striker", game::SceneTags::computerStriker, {-5, 0, 0});
    place("midfielder", game::SceneTags::computerMidfielder, {15, 0, 10});
    place("defender", game::SceneTags::computerDefender, {30, 0, -10});
    place("HumanKeeper", "Untagged", {-53, 0, 0});
    place("ComputerKeeper", "Untagged", {53, 0, 0});
    place(game::ObjectNames::ball, game::SceneTags::matchBall, {11, 0, 0});
    place("hidden", game::SceneTags::humanPlayer, {0, 0, 0}).setActive(false);

    step();
    // The inactive player is left out, and so are the keepers: they have no side's tag and the
    // radar has not been given their names yet.
    EXPECT_EQ(dots(radar.humanColor).size(), 2u);
    EXPECT_EQ(dots(radar.computerColor).size(), 3u);

    radar.humanKeeperNames = {"HumanKeeper"};
    // A name that no object bears must add no dot, so the computer's side grows from three to
    // four, not five.
    radar.computerKeeperNames = {"ComputerKeeper", "NoSuchKeeper"};
    step();
    const std::vector<Rect> human = dots(radar.humanColor);
    const std::vector<Rect> computer = dots(radar.computerColor);
    ASSERT_EQ(human.size(), 3u);
    ASSERT_EQ(computer.size(), 4u);
    // Keepers are drawn after the tagged players of their side, so back() is the keeper: -53 gives
    // 2 / 110 and 53 gives 108 / 110.
    EXPECT_NEAR(share(human.back()).x, 2 / 110.f, 1e-3f);
    EXPECT_NEAR(share(computer.back()).x, 108 / 110.f, 1e-3f);

    // Later commands cover earlier ones, so the ball has to be the very last. At x = 11 it sits at
    // 66 / 110 = 0.6 across.
    const DrawCommand& last = drawn().back();
    EXPECT_EQ(last.color, radar.ballColor);
    EXPECT_GT(last.rect.width, human[0].width);
    EXPECT_NEAR(share(last.rect).x, 66 / 110.f, 1e-3f);
    EXPECT_NEAR(share(last.rect).y, 0.5f, 1e-3f);
}

TEST_F(RadarOverlayTest, StaysInTheTopRightQuarterWithThePitchShape) {
    // Wide, small and upright screens: the radar must keep its ratio of 110 to 75, about 1.47, and
    // not stretch with the screen.
    const Vec2 screens[] = {{1280, 720}, {800, 480}, {2400, 1080}, {720, 1280}};
    for (Vec2 size : screens) {
        input.setScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
        step();
        ASSERT_TRUE(pitch()) << size.x << "x" << size.y;
        const Rect p = *pitch();
        EXPECT_GE(p.x, size.x / 2) << size.x << "x" << size.y;
        EXPECT_LE(p.xMax(), size.x) << size.x << "x" << size.y;
        EXPECT_GE(p.y, 0.0f) << size.x << "x" << size.y;
        EXPECT_LE(p.yMax(), size.y / 2) << size.x << "x" << size.y;
        EXPECT_NEAR(p.width / p.height, 110 / 75.f, 1e-3f) << size.x << "x" << size.y;
    }
}

TEST_F(RadarOverlayTest, ThePitchHasItsOutlineAndHalfwayLine) {
    step();
    ASSERT_TRUE(pitch());
    const Rect p = *pitch();
    int fullHeightLines = 0;
    bool halfway = false;
    for (const DrawCommand& c : drawn()) {
        // Full height singles out the upright lines; the touch lines share the colour but are much
        // lower than the pitch.
        if (c.color != radar.lineColor || c.rect.height != p.height) continue;
        ++fullHeightLines;
        halfway = halfway || std::abs(c.rect.center().x - p.center().x) < 1e-3f;
    }
    EXPECT_EQ(fullHeightLines, 3);  // both goal lines and the halfway line
    EXPECT_TRUE(halfway);
}

// The kits change from match to match, so the colours are asked for every frame; a side whose
// source has nothing to say shows in its stand-in colour. Every player's dot has a dark rim,
// or a green shirt would vanish into the grass.
TEST_F(RadarOverlayTest, EachSideShowsInItsShirtColourRingedInDark) {
    const Color yellow{1.0f, 0.85f, 0.1f}, green{0.1f, 0.5f, 0.2f};
    // Captured by reference below, so a later assignment reaches the radar without setting the
    // source again. It has to outlive the last step.
    std::optional<Color> computerShirt;
    radar.humanShirtColor = [&] { return std::optional<Color>(yellow); };
    radar.computerShirtColor = [&] { return computerShirt; };
    place("p1", game::SceneTags::humanPlayer, {-10, 0, 5});
    place("p2", game::SceneTags::humanPlayer, {10, 0, -5});
    place("striker", game::SceneTags::computerStriker, {-5, 0, 0});
    place(game::ObjectNames::ball, game::SceneTags::matchBall, {11, 0, 0});

    step();
    EXPECT_EQ(dots(yellow).size(), 2u);
    EXPECT_TRUE(dots(radar.humanColor).empty());
    EXPECT_EQ(dots(radar.computerColor).size(), 1u) << "no shirt colour yet";

    computerShirt = green;
    step();
    const std::vector<Rect> computer = dots(green);
    ASSERT_EQ(computer.size(), 1u);
    EXPECT_TRUE(dots(radar.computerColor).empty());

    const std::vector<Rect> rims = dots(radar.dotRimColor);
    ASSERT_EQ(rims.size(), 3u) << "one for each player, none for the ball";
    // The computer's side is drawn after the human's, so the last rim is the striker's and can be
    // compared with the only green dot.
    const Rect& rim = rims.back();
    EXPECT_GT(rim.width, computer[0].width);
    EXPECT_NEAR(rim.center().x, computer[0].center().x, 1e-3f);
    EXPECT_NEAR(rim.center().y, computer[0].center().y, 1e-3f);
}
