/*
 * Checks the start-up screen against simulated time: it hands over to the main menu once its
 * loading bar fills at six seconds, and asks for a bottom banner after about four.
 */
#include "MenusFixture.h"

#include "menus/StartUpScreen.h"
#include "platform/gui/UiSlider.h"

using game::SceneNames;

class StartUpScreenTest : public MenusFixture {};

// The bar stops at its maximum, so the menu loads on the frame that reaches 6 seconds at any
// frame rate, and never before.
TEST_F(StartUpScreenTest, TheMainMenuLoadsWhenTheBarIsFullAfterSixSeconds) {
    for (float fps : {20.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        enter(SceneNames::startUp);
        platform::GameObject& bar = engine.createObject("LoadingBar");
        auto& slider = bar.addComponent<platform::UiSlider>();
        slider.setRange(0, game::StartUpScreen::loadedValue);
        bar.addComponent<game::StartUpScreen>().loadingSlider = &slider;
        const float started = now();
        while (engine.currentSceneName() == SceneNames::startUp && now() - started < 7) engine.step(1 / fps);
        EXPECT_EQ(engine.currentSceneName(), SceneNames::mainMenu);
        EXPECT_GE(now() - started, 6.0f - 1e-3f);
        // Time moves in whole steps, so the upper limit allows two frames: 6.1 s at 20 fps, about
        // 6.014 s at 144 fps.
        EXPECT_LE(now() - started, 6.0f + 2 / fps);
    }
}

TEST_F(StartUpScreenTest, ABannerIsAskedForAfterFourSeconds) {
    RecordingAdverts adverts;
    enter(SceneNames::startUp);
    // No slider is given here, so the banner request must not depend on one.
    engine.createObject("Screen").addComponent<game::StartUpScreen>();
    runFor(3.9f);
    EXPECT_TRUE(adverts.calls.empty());
    runFor(0.2f);
    EXPECT_EQ(adverts.calls, (std::vector<std::string>{"bannerBottom"}));
}
