/*
 * Follows the human's kick-off from the placing of the taker to live play. A press starts the
 * taker's pass clip, the ball gets its impulse and the whistle sounds after passDelay, and play
 * goes live after a further liveDelay. The fixture has no physics world, so the ball's velocity is
 * the sum of the impulses it received and shows how many passes were made. Whose turn it is,
 * whether play is live and whether the game is paused are shared state, which the tests set before
 * they step.
 */
#include "KickOffFixture.h"

#include "platform/gui/UiButton.h"
#include "platform/gui/UiCanvas.h"

using game::PauseController;
using game::HumanKickOff;
using platform::Vec3;

using KickOffTest = KickOffFixture;

TEST_F(KickOffTest, TheHumanKicksOffFirstInARun) { EXPECT_TRUE(HumanKickOff::humanKicksOff); }

TEST_F(KickOffTest, TheTakerStandsBesideTheBallOnlyWhenTheHumanKicksOff) {
    struct Case {
        bool playerTurn;
        Vec3 place;
    };
    match().playIsLive = false;
    for (const Case& c : {Case{true, besideTheBall}, Case{false, waitingPlace}}) {
        SCOPED_TRACE(c.playerTurn ? "the human's kick-off" : "the computer's kick-off");
        // The turn has to be set before the taker is placed and stepped, because his starting
        // place depends on it. Each case makes a new taker for the same reason.
        HumanKickOff::humanKicksOff = c.playerTurn;
        platform::GameObject& newTaker = makePlayer("NewTaker", {-4, 0, -2});
        HumanKickOff& kickOff =
            game::placeHumanKickOff(newTaker, besideTheBall, waitingPlace, receiver.transform(), passButtonStyle);
        step();
        EXPECT_EQ(newTaker.transform().position(), c.place);
        EXPECT_EQ(kickOff.kickOffPosition, besideTheBall);
        EXPECT_EQ(kickOff.waitingPosition, waitingPlace);
        EXPECT_EQ(kickOff.ball, &ball);
    }
}

TEST_F(KickOffTest, TheButtonShowsOnlyNearTheBallWhileTheHumanWaitsToKickOff) {
    struct Case {
        const char* name;
        float ballDistance;
        bool playerTurn, gameReady, paused;
        bool drawn;
    };
    // The reach ends just short of 1.5: at 1.49 the button is drawn, at exactly 1.5 it is not. The
    // last three cases keep the ball near, so only the turn, live play or the pause can hide the
    // button.
    const Case cases[] = {
        {"ball within reach", 1.49f, true, false, false, true},
        {"ball at reach", 1.5f, true, false, false, false},
        {"ball sent away", 6.0f, true, false, false, false},
        {"the computer's kick-off", 1.0f, false, false, false, false},
        {"play live", 1.0f, true, true, false, false},
        {"paused", 1.0f, true, false, true, false},
    };
    startWithTaker();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The taker was placed on the human's turn and stays beside the ball, so an offset along z
        // alone makes the distance exactly ballDistance.
        putBallAt(besideTheBall + Vec3{0, 0, c.ballDistance});
        HumanKickOff::humanKicksOff = c.playerTurn;
        match().playIsLive = c.gameReady;
        PauseController::isPaused = c.paused;
        step();
        EXPECT_EQ(drawnKickOffButton() != nullptr, c.drawn);
    }
}

TEST_F(KickOffTest, TheButtonSitsWhereThePassButtonDoes) {
    input.setScreenSize(1280, 720);
    startWithTaker();
    step();
    const platform::DrawCommand* button = drawnKickOffButton();
    ASSERT_NE(button, nullptr);
    // 720 pixels make 640 layout units: 1.125 pixels each.
    EXPECT_FLOAT_EQ(button->rect.x, 1280 - 168.75f);
    // The top edge lies 280 units above the bottom of the screen: 280 * 1.125 = 315 pixels, so y
    // is 405.
    EXPECT_FLOAT_EQ(button->rect.y, 720 - 168.75f - 146.25f);
    EXPECT_FLOAT_EQ(button->rect.width, 123.75f);
    EXPECT_FLOAT_EQ(button->rect.height, 123.75f);
}

TEST_F(KickOffTest, ThePressPassesToTheReceiverAndPlayIsLiveAfterAQuarterSecondMore) {
    startWithTaker();
    // Stopped by hand so that the pass can be seen to set the period running again.
    match().periodIsRunning = false;
    tapKickOffButton();
    EXPECT_TRUE(takerPasses());

    // The press has already acted in the last frame of the tap. The pass delay is 0.3 seconds, or
    // 18 frames: 17 pass here with the ball still at rest, and the single step below is the one
    // that kicks it.
    stepSeconds(HumanKickOff::passDelay - frame);
    EXPECT_EQ(ballVelocity(), Vec3{}) << "the foot has not reached the ball yet";
    EXPECT_EQ(timesPlayed("resumeWhistle"), 0);
    EXPECT_FALSE(match().periodIsRunning);
    step();
    // The receiver is 10 away at (-6, 0, 8), so the pass goes along (-0.6, 0, 0.8); the tolerance
    // takes up float rounding.
    EXPECT_NEAR(Vec3::distance(ballVelocity(), onePass()), 0.0f, 1e-5f);
    EXPECT_EQ(timesPlayed("resumeWhistle"), 1);
    EXPECT_TRUE(match().periodIsRunning);

    // A quarter of a second is 15 frames: 14 here, and the last one below makes play live.
    stepSeconds(HumanKickOff::liveDelay - frame);
    EXPECT_FALSE(match().playIsLive) << "0.55 seconds after the press, not before";
    step();
    EXPECT_TRUE(match().playIsLive);
    EXPECT_EQ(drawnKickOffButton(), nullptr);
}

TEST_F(KickOffTest, ASecondPressDuringTheWaitKicksTheBallAgain) {
    startWithTaker();
    tapKickOffButton();
    // Four frames and the two of the second tap are well inside the 18 frame wait, so the first
    // pass is still pending when the second is asked for. Neither replaces the other: both
    // impulses and both whistles arrive.
    step(4);
    tapKickOffButton();
    stepSeconds(HumanKickOff::passDelay);
    EXPECT_NEAR(Vec3::distance(ballVelocity(), onePass() * 2), 0.0f, 1e-5f);
    EXPECT_EQ(timesPlayed("resumeWhistle"), 2);
}

TEST_F(KickOffTest, APressWhilePausedDoesNothing) {
    startWithTaker();
    PauseController::isPaused = true;
    tapKickOffButton();
    // A full second is longer than both delays together, so a press merely held back by them would
    // have shown.
    stepSeconds(1);
    EXPECT_EQ(ballVelocity(), Vec3{});
    EXPECT_FALSE(match().playIsLive);
    EXPECT_FALSE(takerPasses());
}

TEST_F(KickOffTest, AKickOffControlOfTheSceneHidesItselfAndPasses) {
    HumanKickOff& kickOff = startWithTaker();
    platform::GameObject& canvas = engine.createObject("Canvas");
    canvas.addComponent<platform::UiCanvas>();
    platform::GameObject& control = engine.createObject("KickOffControl", &canvas.transform());
    control.addComponent<platform::UiButton>().setOnClick([&](const std::string&) { kickOff.passFromButton(); },
                                                          "KickOff");
    LogCapture log;
    input.pressTouch(0, {200, 300});
    step();
    input.releaseTouch(0);
    step();
    EXPECT_FALSE(control.activeSelf());
    const auto said = log.at(platform::LogLevel::Info);
    EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](const auto& l) { return l.text == "KickOffControl"; }));
    stepSeconds(HumanKickOff::passDelay + HumanKickOff::liveDelay);
    // The velocity of a single pass shows that pressing the control did not also set off a second
    // one.
    EXPECT_NEAR(Vec3::distance(ballVelocity(), onePass()), 0.0f, 1e-5f);
    EXPECT_TRUE(match().playIsLive);
}

TEST_F(KickOffTest, ATakerWithNobodyToPassToStillStartsPlay) {
    HumanKickOff& kickOff =
        game::placeHumanKickOff(taker, besideTheBall, waitingPlace, receiver.transform(), passButtonStyle);
    // The receiver is taken away before the first step, which is when the warning is expected.
    // startWithTaker would already have taken that step, so its work is spelled out here.
    kickOff.receiver = nullptr;
    match().playIsLive = false;
    LogCapture log;
    step();
    EXPECT_FALSE(log.at(platform::LogLevel::Warning).empty());
    tapKickOffButton();
    stepSeconds(HumanKickOff::passDelay + HumanKickOff::liveDelay);
    // Without a receiver the ball gets no impulse, but the wait still runs out and play goes live.
    EXPECT_EQ(ballVelocity(), Vec3{});
    EXPECT_TRUE(match().playIsLive);
}
