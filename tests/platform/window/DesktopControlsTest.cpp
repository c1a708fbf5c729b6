/*
 * Checks how keys and a gamepad stick become touches and joystick deflection, so that a game made
 * for touch can be played at a desk. Tests feed events to DesktopControls, run one engine frame
 * and then read Input or the joystick; an event shows its effect only after that frame. The
 * fixture binds K to a button position and places one joystick for steering.
 */
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/TouchJoystick.h"
#include "platform/window/DesktopControls.h"

#include <gtest/gtest.h>

#include <optional>

using namespace platform;

class DesktopControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The position is asked for through a function, so the button can appear or vanish while
        // the key is held; nullopt means it is not shown.
        controls.bindButton(Key::K, [this]() -> std::optional<Vec2> {
            if (!shootShown) return std::nullopt;
            return Vec2{1200, 100};
        });
        GameObject& stick = engine.createObject("Single Joystick");
        joystick = &stick.addComponent<TouchJoystick>();
        joystick->setRestRect({50, 50, 100, 100});
    }
    void frame() { engine.step(1.0f / 60); }

    // Declared first, because the references below come from systems added to it.
    Engine engine;
    // Added before Input, so that its fingers reach Input in the same input phase.
    DesktopControls& controls = engine.addSystem<DesktopControls>(engine);
    Input& input_ = engine.addSystem<Input>();
    Input& input() { return input_; }
    TouchJoystick* joystick = nullptr;
    bool shootShown = true;
};

TEST_F(DesktopControlsTest, HeldKeyHoldsAFingerOnItsButtonUntilReleased) {
    controls.keyEvent(Key::K, true);
    frame();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input().touch(0).position, (Vec2{1200, 100}));
    EXPECT_TRUE(input().getKey(Key::K));
    frame();
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Stationary);
    controls.keyEvent(Key::K, false);
    frame();
    // The lifted finger is still listed for one frame as Ended, and is gone in the next.
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Ended);
    frame();
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(DesktopControlsTest, KeyForAButtonNotShownPressesNothing) {
    shootShown = false;
    controls.keyEvent(Key::K, true);
    frame();
    EXPECT_EQ(input().touchCount(), 0);
    shootShown = true;  // shown while the key is still held: the finger goes down then
    frame();
    EXPECT_EQ(input().touchCount(), 1);
}

// Two keys at right angles give a deflection of length 1, so each axis gets 1/√2, about 0.7071;
// opposite keys cancel out.
TEST_F(DesktopControlsTest, SteeringKeysDeflectTheJoystick) {
    struct Case {
        std::vector<Key> keys;
        Vec2 expected;
    } cases[] = {
        {{Key::RightArrow}, {1, 0}},
        {{Key::A}, {-1, 0}},
        {{Key::W, Key::D}, {0.70710677f, 0.70710677f}},
        {{Key::UpArrow, Key::DownArrow}, {0, 0}},
    };
    for (const Case& c : cases) {
        // All keys of a case go down before the frame, so the joystick sees them together.
        for (Key k : c.keys) controls.keyEvent(k, true);
        frame();
        EXPECT_NEAR(joystick->position().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(joystick->position().y, c.expected.y, 1e-4f);
        for (Key k : c.keys) controls.keyEvent(k, false);
        frame();
        EXPECT_EQ(joystick->position(), (Vec2{0, 0}));
    }
}

TEST_F(DesktopControlsTest, GamepadStickSteersPastItsDeadZone) {
    // This deflection is about 0.14 long and counts as rest; the -0.8 below arrives at full value,
    // not scaled down by the dead zone.
    controls.gamepadStick({0.1f, 0.1f});
    frame();
    EXPECT_EQ(joystick->position(), (Vec2{0, 0}));
    controls.gamepadStick({0, -0.8f});
    frame();
    EXPECT_NEAR(joystick->position().y, -0.8f, 1e-4f);
}

TEST_F(DesktopControlsTest, FocusLossReleasesEverything) {
    controls.keyEvent(Key::K, true);
    controls.keyEvent(Key::RightArrow, true);
    // This finger is put on Input directly, not by a key. With the one K holds that makes two; the
    // arrow key adds no touch.
    input().pressTouch(0, {400, 300});
    frame();
    ASSERT_EQ(input().touchCount(), 2);
    controls.focusLost();
    frame();
    // Both fingers are canceled, the one the controls never placed included, rather than ended as
    // on a key release.
    for (const Touch& t : input().touches()) EXPECT_EQ(t.phase, TouchPhase::Canceled);
    EXPECT_FALSE(input().getKey(Key::K));
    EXPECT_EQ(joystick->position(), (Vec2{0, 0}));
    frame();
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(DesktopControlsTest, SteeringFollowsTheJoystickThatIsThereNow) {
    struct Case {
        const char* what;
        bool destroyOld;
    } cases[] = {{"the old one destroyed", true}, {"the old one hidden", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // D stays down while the joysticks are exchanged, so the new one must be steered without
        // another key event.
        controls.keyEvent(Key::D, true);
        frame();
        ASSERT_NEAR(joystick->position().x, 1, 1e-4f);
        if (c.destroyOld)
            engine.destroy(joystick->gameObject());
        else
            joystick->gameObject().setActive(false);
        GameObject& stick = engine.createObject("Single Joystick");
        TouchJoystick& replacement = stick.addComponent<TouchJoystick>();
        replacement.setRestRect({50, 50, 100, 100});
        frame();
        frame();
        EXPECT_NEAR(replacement.position().x, 1, 1e-4f);
        controls.keyEvent(Key::D, false);
        frame();
        // The replacement serves as the old joystick of the next case, and the pointer no longer
        // refers to a destroyed one.
        joystick = &replacement;
    }
}
