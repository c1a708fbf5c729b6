/*
 * Renders the on-screen control pictures and checks sampled texels and whole-picture comparisons,
 * with no reference images involved. Every test reads from one set of pictures, built on first use
 * and never changed afterwards, so the tests can run in any order. Shape is judged by alpha: clear
 * corners for round pieces and full alpha where a surface must be solid. Looks are told apart by
 * the share of pixels that differ, and colours by comparing channels, so a small change of shade
 * does not break a test.
 */
#include "content/pictures/ControlPictures.h"

#include "content/pictures/PictureTestSupport.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using content::ControlButton;
using content::ControlPictures;
using pictures_test::cornersTransparent;
using pictures_test::differingShare;
using platform::Texture;

namespace {

// The pair loop in the first test runs to a literal 4 and prints indices into this array, so a
// button added here needs that bound raised too.
constexpr ControlButton allButtons[] = {ControlButton::Sprint, ControlButton::Pass, ControlButton::Shoot,
                                        ControlButton::Tackle};

// The local static is built on the first call and then lives until the program ends, so references
// to its textures stay good across tests.
const ControlPictures& controls() {
    static const ControlPictures pictures;
    return pictures;
}

}  // namespace

TEST(ControlPicturesTest, ButtonsAreRoundWithAPressedLookOfTheirOwn) {
    for (ControlButton which : allButtons) {
        const Texture& normal = *controls().button(which, false);
        const Texture& pressed = *controls().button(which, true);
        EXPECT_EQ(normal.width(), ControlPictures::buttonSize);
        EXPECT_TRUE(cornersTransparent(normal));
        EXPECT_TRUE(cornersTransparent(pressed));
        EXPECT_FLOAT_EQ(normal.pixel(normal.width() / 2, normal.height() / 2 + 30).a, 1) << "an opaque face";
        // More than a fifth of the pixels must each have a channel that moves by over 40 of 255,
        // so a faint tint would not count as a pressed look.
        EXPECT_GT(differingShare(normal, pressed), 0.2f) << normal.name();
        EXPECT_NE(normal.name(), pressed.name());
    }
    // Each button has its own colour and icon.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            EXPECT_GT(
                differingShare(*controls().button(allButtons[i], false), *controls().button(allButtons[j], false)),
                0.3f)
                << i << " vs " << j;
}

TEST(ControlPicturesTest, JoystickPicturesComeInTheControllersOrder) {
    const auto& joystick = controls().joystick();
    const Texture& stick = *joystick[ControlPictures::StickAtRest];
    const Texture& background = *joystick[ControlPictures::BackgroundAtRest];
    EXPECT_EQ(stick.width(), ControlPictures::stickSize);
    EXPECT_EQ(background.width(), ControlPictures::joystickBackgroundSize);
    // Dragging must not resize either part. Equal sizes also give the comparisons below their
    // meaning, since differingShare returns 1 for pictures of unequal size.
    EXPECT_EQ(joystick[ControlPictures::StickDragged]->width(), ControlPictures::stickSize);
    EXPECT_EQ(joystick[ControlPictures::BackgroundDragged]->width(), ControlPictures::joystickBackgroundSize);
    for (const auto& picture : joystick) EXPECT_TRUE(cornersTransparent(*picture)) << picture->name();
    EXPECT_GT(differingShare(stick, *joystick[ControlPictures::StickDragged]), 0.3f);
    // The background changes less than the stick does, so a channel step of over 20 already counts
    // here, and 5% of the pixels is enough.
    EXPECT_GT(differingShare(background, *joystick[ControlPictures::BackgroundDragged], 20), 0.05f);
    // The base lets the pitch show through; the knob is solid.
    float middle = background.pixel(background.width() / 2, background.height() / 2).a;
    EXPECT_GT(middle, 0.1f);
    EXPECT_LT(middle, 0.7f);
    EXPECT_FLOAT_EQ(stick.pixel(stick.width() / 2, stick.height() / 2).a, 1);
}

TEST(ControlPicturesTest, HighlightIsARingOnTheGround) {
    const Texture& ring = *controls().highlight();
    // The ring is sampled 50 texels out from this centre, so a change of highlightSize or of the
    // ring's radius has to keep those points on the band.
    int c = ControlPictures::highlightSize / 2;
    EXPECT_TRUE(cornersTransparent(ring));
    EXPECT_LT(ring.pixel(c, c).a, 0.3f) << "the player stands in a see-through middle";
    EXPECT_GT(ring.pixel(c + 50, c).a, 0.9f);
    EXPECT_GT(ring.pixel(c, c - 50).a, 0.9f);
    // The left and bottom samples are compared with each other. Together with the right and top
    // ones above, all four directions are covered.
    EXPECT_NEAR(ring.pixel(c - 50, c).a, ring.pixel(c, c + 50).a, 0.01f) << "round";
}

TEST(ControlPicturesTest, ShotPowerSegmentsRunFromGreenThroughYellowToRed) {
    // Channels run from 0 to 1, so green minus red lies between -1 and 1. Starting at 2 lets the
    // first step pass whatever its colour.
    float previousLead = 2;  // green over red, falling step by step
    for (int step = 1; step <= ControlPictures::shotPowerSteps; ++step) {
        const Texture& segment = *controls().shotPowerSegment(step);
        EXPECT_TRUE(cornersTransparent(segment));
        platform::Color c = segment.pixel(segment.width() * 3 / 4, segment.height() / 2);
        EXPECT_FLOAT_EQ(c.a, 1);
        float lead = c.g - c.r;
        // Strictly less: two neighbouring steps of the same colour fail. A lead going 0.6, 0.4,
        // 0.4 would stop at the third step.
        EXPECT_LT(lead, previousLead) << step;
        previousLead = lead;
        if (step == 1) {
            EXPECT_GT(c.g, c.r + 0.4f);
        }
        if (step == 5 || step == 6) {
            // Yellow needs red and green both high, so the smaller of the two is tested. Red 0.9
            // with green 0.5 gives 0.5 and fails as orange.
            EXPECT_GT(std::min(c.r, c.g), 0.6f) << "yellow in the middle";
        }
        if (step == ControlPictures::shotPowerSteps) {
            EXPECT_GT(c.r, c.g + 0.4f);
        }
    }
}

TEST(ControlPicturesTest, AShotPowerStepOutsideTheMeterIsLoggedAndEmpty) {
    // Created before the calls, so that the messages they log are captured.
    LogCapture log;
    EXPECT_FALSE(controls().shotPowerSegment(0)) << "entry 0 of the game's meter is never shown";
    EXPECT_FALSE(controls().shotPowerSegment(11));
    EXPECT_TRUE(log.said("not 0"));
    EXPECT_TRUE(log.said("not 11"));
}

// The bar's three boxes nest without sorting, so every surface is opaque: an orange fill over
// a dark backing inside a light rim.
TEST(ControlPicturesTest, SprintBarSurfacesAreOpaqueFillBackingAndRim) {
    const auto middleOf = [](const Texture& t) { return t.pixel(t.width() / 2, t.height() / 2); };
    const platform::Color fill = middleOf(*controls().sprintBarFill());
    const platform::Color backing = middleOf(*controls().sprintBarBacking());
    const platform::Color rim = middleOf(*controls().sprintBarRim());
    for (const Texture* surface : {controls().sprintBarFill().get(), controls().sprintBarBacking().get(),
                                   controls().sprintBarRim().get()}) {
        SCOPED_TRACE(surface->name());
        // Opposite corners are checked for full alpha, the reverse of the clear corners that the
        // round pictures need.
        EXPECT_FLOAT_EQ(surface->pixel(0, 0).a, 1);
        EXPECT_FLOAT_EQ(surface->pixel(surface->width() - 1, surface->height() - 1).a, 1);
    }
    EXPECT_GT(fill.r, fill.g);
    EXPECT_GT(fill.g, fill.b + 0.2f) << "the sprint button's orange";
    const auto brightness = [](platform::Color c) { return c.r + c.g + c.b; };
    // Brightness is a channel sum from 0 to 3. With a fill of (1, 0.6, 0.1), which sums to 1.7,
    // the backing must stay below 1.2 and the rim above 2.2.
    EXPECT_LT(brightness(backing), brightness(fill) - 0.5f);
    EXPECT_GT(brightness(rim), brightness(fill) + 0.5f);
}

TEST(ControlPicturesTest, TheSignOfASprintWithTheBallIsABadge) {
    const Texture& sign = *controls().sprintWithBall();
    EXPECT_EQ(sign.width(), ControlPictures::sprintWithBallWidth);
    EXPECT_EQ(sign.height(), ControlPictures::sprintWithBallHeight);
    EXPECT_TRUE(cornersTransparent(sign));
    EXPECT_FLOAT_EQ(sign.pixel(sign.width() / 8, sign.height() / 2).a, 1) << "an opaque body";
}
