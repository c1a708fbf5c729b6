/*
 * Drives an on-screen stick with simulated fingers and checks its deflection, the finger's
 * distance from the rest centre divided by the radius. Touch calls queue events, and the stick
 * takes them up on the next step(). A finger that goes down inside the touch zone owns the stick
 * until it lifts or is cancelled; without one, the stick rests or follows an override.
 */
#include "platform/input/InputFixture.h"
#include "platform/input/TouchJoystick.h"
#include "support/LogCapture.h"

#include <cmath>

using namespace platform;

class TouchJoystickTest : public InputFixture {
protected:
    // Rest centre (200, 200), radius 100.
    TouchJoystick& stick = engine.createObject("Single Joystick").addComponent<TouchJoystick>();

    // Gives the stick its geometry before the test body runs. The radius and the touch zone are
    // not set here and follow from the rectangle, as the test of bad geometry shows.
    void SetUp() override { stick.setRestRect({100, 100, 200, 200}); }

    void expectDeflection(Vec2 expected) {
        EXPECT_NEAR(stick.position().x, expected.x, 1e-4f);
        EXPECT_NEAR(stick.position().y, expected.y, 1e-4f);
    }
};

TEST_F(TouchJoystickTest, FollowsItsFingerAndSnapsBackWhenItLifts) {
    // Pressing the exact centre takes hold of the stick without deflecting it, so being held and
    // being deflected are separate states.
    input.pressTouch(0, {200, 200});
    step();
    EXPECT_TRUE(stick.isHeld());
    expectDeflection({0, 0});

    input.moveTouch(0, {300, 200});
    step();
    expectDeflection({1, 0});
    // A full deflection shifts the drawn rectangle by the radius, from x = 100 to x = 200, with
    // its size unchanged.
    EXPECT_EQ(stick.stickRect(), Rect(200, 100, 200, 200));

    input.releaseTouch(0);
    step();
    EXPECT_FALSE(stick.isHeld());
    expectDeflection({0, 0});
    EXPECT_EQ(stick.stickRect(), stick.restRect());
}

TEST_F(TouchJoystickTest, DeflectionIsClampedToTheUnitCircle) {
    struct Case {
        Vec2 finger;
        Vec2 deflection;
    };
    const float d = std::sqrt(0.5f);
    // (230, 160) is off by (30, -40), which gives (0.3, -0.4), of length 0.5, and stays as it is.
    // (300, 300) gives (1, 1), of length 1.41, and is scaled back to (0.707, 0.707), so the
    // direction is kept. Clamping x and y separately would leave (1, 1).
    const Case cases[] = {
        {{250, 200}, {0.5f, 0}},     {{200, 100}, {0, -1}},  {{500, 200}, {1, 0}},
        {{300, 300}, {d, d}},        {{100, 300}, {-d, d}},  {{230, 160}, {0.3f, -0.4f}},
    };
    input.pressTouch(0, {200, 200});
    step();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "finger at " << c.finger.x << ", " << c.finger.y);
        input.moveTouch(0, c.finger);
        step();
        expectDeflection(c.deflection);
    }
}

TEST_F(TouchJoystickTest, FingerThatStartedOutsideTheZoneIsIgnored) {
    input.pressTouch(0, {600, 200});
    step();
    // The finger slides onto the stick from outside. Where the touch began decides, so a drag
    // meant for something else cannot grab the stick.
    input.moveTouch(0, {250, 200});
    step();
    EXPECT_FALSE(stick.isHeld());
    expectDeflection({0, 0});
}

TEST_F(TouchJoystickTest, LargerTouchZoneTakesFingersBesideTheStick) {
    stick.setTouchZone({0, 0, 640, 720});
    // The finger is 400 from the rest centre, four radii, so the press alone already gives a full
    // deflection.
    input.pressTouch(0, {600, 200});
    step();
    expectDeflection({1, 0});
}

TEST_F(TouchJoystickTest, SecondFingerDoesNotTakeAHeldStick) {
    input.pressTouch(0, {200, 200});
    step();
    // Were this finger followed, it would give -0.5 across.
    input.pressTouch(1, {150, 200});
    step();
    expectDeflection({0, 0});
    input.releaseTouch(0);
    step();
    // The second finger is still down inside the old zone, but it does not inherit the stick when
    // the first lifts; it would have to press again.
    input.moveTouch(1, {200, 300});
    step();
    EXPECT_FALSE(stick.isHeld());
    expectDeflection({0, 0});
}

TEST_F(TouchJoystickTest, CancelledFingerLetsGo) {
    input.pressTouch(0, {200, 200});
    step();
    input.moveTouch(0, {280, 200});
    step();
    input.cancelAllTouches();
    step();
    EXPECT_FALSE(stick.isHeld());
    expectDeflection({0, 0});
}

TEST_F(TouchJoystickTest, OverrideSteersUntilAFingerTakesTheStick) {
    // An override is held to the unit circle like a finger, so (0, 2) steers as (0, 1).
    stick.setDeflectionOverride({0, 2});
    step();
    expectDeflection({0, 1});
    input.pressTouch(0, {150, 200});
    step();
    expectDeflection({-0.5f, 0});
    // The override was kept while the finger steered and takes over again after the release.
    input.releaseTouch(0);
    step();
    expectDeflection({0, 1});
    // Clearing acts at once, with no step before the check.
    stick.clearDeflectionOverride();
    expectDeflection({0, 0});
}

TEST_F(TouchJoystickTest, DisabledStickLetsGoOfItsFinger) {
    input.pressTouch(0, {200, 200});
    step();
    // The move is queued but not yet processed when the stick is switched off; it must not leave a
    // deflection of 1 behind.
    input.moveTouch(0, {300, 200});
    stick.setEnabled(false);
    step();
    EXPECT_FALSE(stick.isHeld());
    expectDeflection({0, 0});
}

TEST_F(TouchJoystickTest, BadGeometryIsRefusedAndReported) {
    LogCapture log;
    // A zero width, a negative height and a zero radius are refused with one message apiece. The
    // zone still equals the rest rectangle, and the radius is still half its width, 100.
    stick.setRestRect({0, 0, 0, 50});
    stick.setTouchZone({0, 0, 10, -1});
    stick.setRadius(0);
    EXPECT_EQ(stick.restRect(), Rect(100, 100, 200, 200));
    EXPECT_EQ(stick.touchZone(), stick.restRect());
    EXPECT_EQ(stick.radius(), 100);
    EXPECT_EQ(log.lines().size(), 3u);
}

// The bare engine has no Input system, and the warning must come when the component is added, as
// no step follows.
TEST(TouchJoystickWithoutInput, SaysWhyItWillNeverMove) {
    LogCapture log;
    Engine engine;
    engine.createObject("Single Joystick").addComponent<TouchJoystick>();
    EXPECT_TRUE(log.said("no Input system"));
}
