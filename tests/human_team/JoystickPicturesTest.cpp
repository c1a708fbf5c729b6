/*
 * Drives the joystick's picture controller through a real engine, with fingers, a deflection
 * override and the flags that stop play, and checks two separate jobs. One swaps the stick and
 * background pictures together according to the sideways offset of the stick; the other lifts both
 * objects out of sight when play stops and lowers them when it resumes. Tests change an input or a
 * flag, step a frame, then read textures and positions, because the controller acts during the
 * step. The flags outlive a fixture, so they are reset before and after each test.
 */
#include "human_team/JoystickPictures.h"
#include "StopsOfPlay.h"

#include "match/GameManager.h"
#include "match/MatchClock.h"
#include "match/PauseController.h"
#include "match/SceneTags.h"
#include "platform/core/Engine.h"
#include "platform/gui/Gui.h"
#include "platform/gui/ViewportPicture.h"
#include "platform/input/Input.h"
#include "platform/input/TouchJoystick.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using game::JoystickPictures;
using platform::Vec2;
using platform::Vec3;

// "Single Joystick" with its stick picture and the controller, and the background object, on
// a 1280 × 640 screen. The stick rests at (60, 60) and a finger 60 pixels from its centre
// drags it all the way. Every test starts a new run: not paused, no half over.
class JoystickPicturesTest : public ::testing::Test {
protected:
    static constexpr float frame = 1 / 60.f;
    // The middle of the rest rectangle set below: 60 + 120 / 2 = 120 both ways. A finger here
    // gives no deflection.
    static constexpr Vec2 stickCentre{120, 120};

    JoystickPicturesTest() {
        resetRun();
        input.setScreenSize(1280, 640);
        joystickObject.transform().setPosition(JoystickPictures::joystickShown);
        joystick.setRestRect({60, 60, 120, 120});
        // Covers the left half of the screen up to 480, so the finger positions used by the tests
        // fall inside it.
        joystick.setTouchZone({0, 0, 640, 480});
        joystick.setRadius(60);
        stick.setPixelInset(joystick.restRect());
        backgroundObject.transform().setPosition(JoystickPictures::backgroundShown);
        // The object's position shifts the picture by a share of the screen: 0.05 * 1280 = 64 and
        // 0.06 * 640 = 38.4. The negative inset cancels this, which puts the shown background
        // exactly in the bottom-left corner.
        background.setPixelInset({-64, -38.4f, 240, 240});
        // The order is fixed: stick and background at rest, then the same two dragged.
        controller.joystickTexture = {picture("stick"), picture("background"), picture("stick dragged"),
                                      picture("background dragged")};
        controller.backgroundObject = &backgroundObject;
    }
    ~JoystickPicturesTest() override { resetRun(); }

    static void resetRun() {
        game::GameManager::resetToStartOfRun();
        game::MatchClock::resetToStartOfRun();
        game::PauseController::resetToStartOfRun();
    }

    static std::shared_ptr<const platform::Texture> picture(const std::string& name) {
        return std::make_shared<const platform::Texture>(name, 4, 4);
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step(frame);
    }

    // The fallback name keeps a picture without a texture from being dereferenced, and makes it a
    // readable mismatch.
    std::string stickPicture() const { return stick.texture() ? stick.texture()->name() : "none"; }
    std::string backgroundPicture() const { return background.texture() ? background.texture()->name() : "none"; }

    void expectAtRest() const {
        EXPECT_EQ(stickPicture(), "stick");
        EXPECT_EQ(backgroundPicture(), "background");
    }
    void expectDragged() const {
        EXPECT_EQ(stickPicture(), "stick dragged");
        EXPECT_EQ(backgroundPicture(), "background dragged");
    }

    Vec3 joystickPlace() const { return joystickObject.transform().position(); }
    Vec3 backgroundPlace() const { return backgroundObject.transform().position(); }

    platform::Engine engine;
    platform::Input& input = engine.addSystem<platform::Input>();
    platform::Gui& gui = engine.addSystem<platform::Gui>(engine, input);
    platform::GameObject& backgroundObject = engine.createObject("Joystick Background");
    platform::ViewportPicture& background = backgroundObject.addComponent<platform::ViewportPicture>();
    platform::GameObject& joystickObject = engine.createObject(game::ObjectNames::joystick);
    platform::TouchJoystick& joystick = joystickObject.addComponent<platform::TouchJoystick>();
    platform::ViewportPicture& stick = joystickObject.addComponent<platform::ViewportPicture>();
    JoystickPictures& controller = joystickObject.addComponent<JoystickPictures>();
};

TEST_F(JoystickPicturesTest, AStickDraggedAcrossShowsTheDraggedPicturesUntilItIsBack) {
    step();
    expectAtRest();
    EXPECT_FLOAT_EQ(JoystickPictures::joystickPosition, 60);

    struct Move {
        const char* name;
        Vec2 finger;
        bool dragged;
    };
    // The rows are one continuous drag, so their order counts. The fourth follows a dragged row
    // and must go back to the rest look with the finger still down, 50 pixels up but 0 across; the
    // last is just 1 pixel across and already counts as dragged.
    const Move moves[] = {
        {"the finger lands on the stick's centre", stickCentre, false},
        {"dragged right", {150, 120}, true},
        {"dragged left and down", {100, 90}, true},
        {"dragged straight up: only the across offset counts", {120, 170}, false},
        {"dragged right again", {121, 170}, true},
    };
    input.pressTouch(1, stickCentre);
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        input.moveTouch(1, m.finger);
        step();
        if (m.dragged)
            expectDragged();
        else
            expectAtRest();
    }
    input.releaseTouch(1);
    step();
    SCOPED_TRACE("released: back at rest in the same frame");
    expectAtRest();
    EXPECT_FLOAT_EQ(JoystickPictures::joystickPosition, 60) << "the rest place never moves";
}

TEST_F(JoystickPicturesTest, KeysSteeringTheStickShowItDraggedToo) {
    // Deflects the stick with no finger down, so the pictures have to follow the deflection and
    // not the touch.
    joystick.setDeflectionOverride({-1, 0});
    step();
    expectDragged();
    joystick.clearDeflectionOverride();
    step();
    expectAtRest();
}

TEST_F(JoystickPicturesTest, PauseOrTheEndOfAHalfTakesJoystickAndBackgroundOutOfSightAndBack) {
    // Each row raises its own flag and lowers it again, so the next one starts with play running
    // and both objects back on screen.
    for (const StopOfPlay& s : stopsOfPlay()) {
        SCOPED_TRACE(s.name);
        *s.flag = true;
        step();
        // Only the height changes; x and z keep their shown values.
        EXPECT_EQ(joystickPlace(), Vec3(0, 20, 3));
        EXPECT_EQ(backgroundPlace(), Vec3(0.05f, 20, 2.870852f));
        // Height counts in screens, so 20 lifts the stick by 20 * 640 = 12800 pixels: its bottom
        // edge goes from 580 to -12220, counted from the top.
        EXPECT_LT(stick.screenRect(input.screenSize()).yMax(), 0.0f) << "above the top of the screen";
        EXPECT_LT(background.screenRect(input.screenSize()).yMax(), 0.0f);
        // Further frames with the flag still up must not lift the objects again.
        step(3);
        EXPECT_EQ(joystickPlace(), Vec3(0, 20, 3)) << "stays out of sight";

        *s.flag = false;
        step();
        EXPECT_EQ(joystickPlace(), Vec3(0, 0, 3));
        EXPECT_EQ(backgroundPlace(), Vec3(0.05f, 0.06f, 2.870852f));
        const platform::Rect shown = background.screenRect(input.screenSize());
        EXPECT_NEAR(shown.x, 0.0f, 1e-3f) << "back in the bottom-left corner";
        EXPECT_NEAR(shown.yMax(), 640.0f, 1e-3f);
    }
}

TEST_F(JoystickPicturesTest, ThePauseButtonsFrozenClockStillHidesTheJoystick) {
    // As the pause panel does it: game speed 0 with the flag.
    engine.clock().setTimeScale(0);
    game::PauseController::isPaused = true;
    // The frame still runs at time scale 0, so hiding must not depend on game time passing.
    step();
    EXPECT_EQ(joystickPlace().y, 20.0f);
    engine.clock().setTimeScale(1);
    game::PauseController::isPaused = false;
    step();
    EXPECT_EQ(joystickPlace().y, 0.0f);
}

TEST_F(JoystickPicturesTest, BeforeKickOffTheJoystickStaysOnScreen) {
    // Play that is not live is a different state from a pause or a finished half, and must not
    // hide the controls.
    game::GameManager::shared().playIsLive = false;
    step(3);
    EXPECT_EQ(joystickPlace(), Vec3(0, 0, 3));
    EXPECT_EQ(backgroundPlace(), Vec3(0.05f, 0.06f, 2.870852f));
}

TEST_F(JoystickPicturesTest, TheObjectsMoveOnlyOnAChangeOfState) {
    // Moved by someone else while on screen: left where it was put.
    backgroundObject.transform().setPosition({0.5f, 0.5f, 2});
    step(2);
    EXPECT_EQ(backgroundPlace(), Vec3(0.5f, 0.5f, 2));

    // A joystick at neither of its heights never moves.
    joystickObject.transform().setPosition({0, 0.5f, 3});
    // The joystick's own height tells the controller whether it is shown (0) or hidden (20). At
    // 0.5 it matches neither, so raising and lowering the flag both leave it alone.
    game::PauseController::isPaused = true;
    step();
    EXPECT_EQ(joystickPlace(), Vec3(0, 0.5f, 3));
    game::PauseController::isPaused = false;
    step();
    EXPECT_EQ(joystickPlace(), Vec3(0, 0.5f, 3));
}

TEST_F(JoystickPicturesTest, AMissingPictureOrBackgroundLeavesTheRestWorking) {
    controller.joystickTexture[JoystickPictures::stickDragged] = nullptr;
    controller.backgroundObject = nullptr;
    // This frame puts the rest picture up first, so there is something to stay when the dragged
    // one is missing.
    step();
    joystick.setDeflectionOverride({1, 0});
    step();
    EXPECT_EQ(stickPicture(), "stick") << "the picture shown before stays";

    game::PauseController::isPaused = true;
    // The joystick must still be lifted although there is no background to move with it.
    step();
    EXPECT_EQ(joystickPlace().y, 20.0f);
    EXPECT_EQ(backgroundPlace(), Vec3(0.05f, 0.06f, 2.870852f)) << "no longer the controller's to move";
}
