/*
 * Checks how a full-screen advert takes over from the game and hands it back. While it is up, the
 * clock stands still, the sound is off, the pause flag is set and touches do not reach the game.
 * The scene adds a button and a component that polls the input itself, because touches reach these
 * two by separate routes and both must stay quiet. Tests show an advert through the manager, wait
 * about three real seconds for the close control, and close it by a tap, the Back key or the
 * fixture's helper.
 */
#include "AdsFixture.h"

#include "platform/gui/UiButton.h"
#include "platform/gui/UiCanvas.h"
#include "platform/gui/UiImage.h"

namespace {

// Reads the touches itself in update, as the controlled player does, and counts the lifts
// it takes for its own: those of frames when the game is not paused.
class TouchReader : public platform::Behaviour {
public:
    int liftsHeard = 0;
    void update() override {
        // The flag is read at the moment this update runs. If it were lowered earlier in the frame
        // in which the closing finger lifts, that lift would be counted here.
        if (game::PauseController::isPaused) return;
        for (const platform::Touch& touch : engine().system<platform::Input>()->touches())
            if (touch.phase == platform::TouchPhase::Ended) ++liftsHeard;
    }
};

// The advert scene with a game button under the middle of the screen, as a menu has one.
class FullScreenAdvert : public AdsFixture {
protected:
    static constexpr platform::Vec2 middle{640, 360};
    // The close control's middle: top-right corner of the card of 1024 x 576.
    static constexpr platform::Vec2 closeControl{1104, 120};

    // Runs inside the scene builder. The base call places the manager, and the game's own objects
    // join the same scene, so both pointers kept below are valid while it stays loaded.
    void placeManager(platform::Engine& e) override {
        AdsFixture::placeManager(e);
        platform::GameObject& menu = e.createObject("Menu");
        menu.addComponent<platform::UiCanvas>();
        platform::GameObject& button = e.createObject("GameButton", &menu.transform());
        button.addComponent<platform::UiImage>();
        button.addComponent<platform::UiButton>().setOnClick([this](const std::string&) { ++gameClicks; }, "Play");
        reader = &menu.addComponent<TouchReader>();
    }

    int gameClicks = 0;
    TouchReader* reader = nullptr;
};

TEST_F(FullScreenAdvert, HoldsTheGameAndSwallowsEveryTouchUntilClosed) {
    loadAdvertScene();
    // This first tap proves that the button and the reader do hear touches, which gives the
    // unchanged counts under the advert their meaning.
    tap(middle);
    ASSERT_EQ(gameClicks, 1);
    ASSERT_EQ(reader->liftsHeard, 1);

    manager()->showInterstitial();
    ASSERT_TRUE(manager()->coversTheGame());
    EXPECT_EQ(engine->clock().timeScale(), 0);
    EXPECT_EQ(audio->masterVolume(), 0);
    EXPECT_TRUE(game::PauseController::isPaused);
    // The button lies right under this point and would be clicked if the advert let the touch
    // through.
    tap(middle);
    tap(closeControl);  // before the close control shows
    EXPECT_EQ(gameClicks, 1);
    EXPECT_TRUE(manager()->coversTheGame());

    runFor(3);
    // With the card centred, its right edge is at 640 + 512 = 1152 and its top at 360 - 288 = 72,
    // so this point lies 48 in from both edges.
    tap(closeControl);
    EXPECT_FALSE(manager()->coversTheGame());
    EXPECT_EQ(gameClicks, 1);
    EXPECT_EQ(reader->liftsHeard, 1) << "the game heard a touch meant for the advert";
    EXPECT_EQ(engine->clock().timeScale(), 1);
    EXPECT_EQ(audio->masterVolume(), 1);
    EXPECT_FALSE(game::PauseController::isPaused);
    // Counts that rise by exactly one show that touches flow again and that none was held back and
    // delivered late.
    tap(middle);
    EXPECT_EQ(gameClicks, 2);
    EXPECT_EQ(reader->liftsHeard, 2);
}

TEST_F(FullScreenAdvert, TheCloseControlWaitsInRealTimeWhateverTheFrameRate) {
    for (float frame : {1 / 20.f, 1 / 60.f, 1 / 144.f}) {
        startRun();
        loadAdvertScene();
        manager()->showInterstitial();
        // The checks fall at 2.9 and 3.05 seconds, on either side of three. The game clock stands
        // at 0 under an advert, so a wait counted in game time would never end.
        runFor(2.9f, frame);
        EXPECT_FALSE(screen().closeControlShows()) << frame;
        runFor(0.15f, frame);
        EXPECT_TRUE(screen().closeControlShows()) << frame;
        EXPECT_TRUE(screen().closeControl->activeSelf());
    }
}

TEST_F(FullScreenAdvert, AFingerHeldWhenItComesUpIsLetGo) {
    loadAdvertScene();
    input->pressTouch(3, {100, 100});
    step(2);
    manager()->showInterstitial();
    step();
    ASSERT_EQ(input->touchCount(), 1);
    // The touch must end as Canceled and not Ended, because code such as TouchReader takes an
    // Ended touch for a lift meant for the game.
    EXPECT_EQ(input->touch(0).phase, platform::TouchPhase::Canceled);
}

TEST_F(FullScreenAdvert, GivesBackWhatTheGameHadBeforeOrWhatASceneLoadedMeanwhileSet) {
    loadAdvertScene();
    // Paused by the pause panel first: the advert leaves it paused.
    engine->clock().setTimeScale(0);
    audio->setMasterVolume(0);
    game::PauseController::isPaused = true;
    manager()->showVideoOrInterstitial();
    closeAdvert();
    // Closing must not simply set speed and volume to 1 and clear the flag, or it would resume a
    // game that the player had paused.
    EXPECT_EQ(engine->clock().timeScale(), 0);
    EXPECT_EQ(audio->masterVolume(), 0);
    EXPECT_TRUE(game::PauseController::isPaused);

    // A scene that starts under the advert sets its speed and volume; the advert holds them
    // back until it closes.
    engine->scenes().add("Next", [](platform::Engine& e) {
        e.createObject("Pause").addComponent<game::PauseController>();
    });
    // The clock is still at 0 and the flag still set from the part above. The speed of 1 and the
    // cleared flag found after closing can therefore come only from the new scene, while 0.5 is
    // the volume from before the advert.
    audio->setMasterVolume(0.5f);
    manager()->showVideoOrInterstitial();
    engine->loadScene("Next");
    step(3);
    EXPECT_TRUE(manager()->coversTheGame());
    EXPECT_EQ(engine->clock().timeScale(), 0);
    EXPECT_TRUE(game::PauseController::isPaused);
    closeAdvert();
    EXPECT_EQ(engine->clock().timeScale(), 1);
    EXPECT_FALSE(game::PauseController::isPaused);
    EXPECT_EQ(audio->masterVolume(), 0.5f);
}

TEST_F(FullScreenAdvert, TheBackKeyClosesItOnlyOnceTheCloseControlShows) {
    loadAdvertScene();
    manager()->showInterstitial();
    input->setKey(platform::Key::Escape, true);
    step();
    // The key has to be released for a frame, so that setting it later counts as a new press.
    input->setKey(platform::Key::Escape, false);
    step();
    EXPECT_TRUE(manager()->coversTheGame());
    runFor(3);
    input->setKey(platform::Key::Escape, true);
    step();
    input->setKey(platform::Key::Escape, false);
    step();
    EXPECT_FALSE(manager()->coversTheGame());
}

TEST_F(FullScreenAdvert, ASecondAdvertWaitsForTheFirstToClose) {
    loadAdvertScene();
    manager()->showInterstitial();
    // The second advert is asked for while the first is up. It may neither replace the first, as
    // the caption shows, nor be dropped.
    manager()->showVideo();
    EXPECT_EQ(screen().caption->text(), "Test advert");
    closeAdvert();
    EXPECT_TRUE(manager()->coversTheGame());
    EXPECT_NE(screen().caption->text().find("Video"), std::string::npos);
    EXPECT_EQ(engine->clock().timeScale(), 0);
    // The wait for the close control starts afresh with the second advert, although the screen
    // stayed covered in between.
    EXPECT_FALSE(screen().closeControlShows());
    closeAdvert();
    EXPECT_FALSE(manager()->coversTheGame());
    // The speed given back is the one from before the first advert. Had the second advert
    // remembered the speed it found, the game would stay at 0.
    EXPECT_EQ(engine->clock().timeScale(), 1);
}

}  // namespace
