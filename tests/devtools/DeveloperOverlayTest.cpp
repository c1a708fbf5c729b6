/*
 * Checks what the frame rate display and the radar have in common: they start hidden, one key
 * flips them, and other keys leave them alone. Each test is written once and run for both overlay
 * types. The fixture puts the overlay into an engine, and the tests then set keys, step a frame
 * and look at both the overlay's state and what was drawn.
 */
#include "DevtoolsFixture.h"

#include "devtools/FrameRateDisplay.h"
#include "devtools/RadarOverlay.h"
#include "match/SceneTags.h"

using namespace platform;
using namespace devtools;

template <class Overlay>
class DeveloperOverlayTest : public DevtoolsFixture {
protected:
    Overlay& overlay = engine.createObject("devtools").addComponent<Overlay>();

    DeveloperOverlayTest() {
        // Something for the radar to show, so that drawing nothing means hidden.
        engine.createObject("striker").setTag(game::SceneTags::humanPlayer);
        engine.createObject("ball").setTag(game::SceneTags::matchBall);
    }
};

using Overlays = ::testing::Types<FrameRateDisplay, RadarOverlay>;
TYPED_TEST_SUITE(DeveloperOverlayTest, Overlays);

TYPED_TEST(DeveloperOverlayTest, HiddenUntilItsKeyIsPressed) {
    // Runs many frames, so an overlay that appears only after a while is caught. Members need
    // this-> here because the base class depends on the type parameter.
    for (int frame = 0; frame < 30; ++frame) this->step();
    EXPECT_FALSE(this->overlay.shown());
    EXPECT_TRUE(this->drawn().empty());
}

TYPED_TEST(DeveloperOverlayTest, ItsKeyShowsAndHidesItInTheFrameItGoesDown) {
    this->step();
    // The key stays down until it is set to false, which lets the next step test a held key.
    this->input.setKey(this->overlay.toggleKey, true);
    this->step();
    EXPECT_TRUE(this->overlay.shown());
    EXPECT_FALSE(this->drawn().empty());

    this->step();  // still held: no second flip
    EXPECT_TRUE(this->overlay.shown());
    // Letting go must not flip it either; only the next press hides it.
    this->input.setKey(this->overlay.toggleKey, false);
    this->step();
    EXPECT_TRUE(this->overlay.shown());

    this->tapKey(this->overlay.toggleKey);
    this->step();
    EXPECT_FALSE(this->overlay.shown());
    EXPECT_TRUE(this->drawn().empty());
}

TYPED_TEST(DeveloperOverlayTest, PlayKeysLeaveItAlone) {
    // Steering, sprint, pass, shoot, tackle and back, as the desktop controls feed them.
    const Key playKeys[] = {Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow, Key::W, Key::A,
                            Key::S,       Key::D,         Key::LeftShift, Key::J,          Key::K, Key::L,
                            Key::Escape};
    this->step();
    for (Key key : playKeys) {
        // The overlay is checked after each key, so a failure names the one that showed it.
        this->tapKey(key);
        this->step();
        EXPECT_FALSE(this->overlay.shown()) << "key " << static_cast<int>(key);
    }
}

TYPED_TEST(DeveloperOverlayTest, WithoutInputOrGuiItStaysQuiet) {
    Engine bare;
    auto& overlay = bare.createObject("devtools").addComponent<TypeParam>();
    // Shown directly, as this engine has been given no input to press a key with. The step must
    // then get through and leave the overlay shown.
    overlay.setShown(true);
    bare.step(1 / 60.f);
    EXPECT_TRUE(overlay.shown());
}
