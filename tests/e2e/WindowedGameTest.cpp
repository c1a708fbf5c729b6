// The real game in a real window on a display of its own, played as a person would: the
// pointer taps and drags the on-screen controls, keys are pressed, and what the game shows is
// checked in screenshots of the window, by the colours of the places where each screen draws
// its controls, panels and score bar. Nothing of the game's insides is read. Without Xvfb,
// xdotool or ImageMagick's import, or with no display to be had, the test says so and skips.
//
// Screenshots of every step go to tests/e2e/screenshots/ in the build folder, or to
// $TOUCHLINE_E2E_SCREENSHOTS; the window is 640x360 unless $TOUCHLINE_E2E_WINDOW says WxH.

#include "e2e/ChildProcess.h"
#include "e2e/GameScreens.h"
#include "e2e/GameWindow.h"
#include "e2e/VirtualDisplay.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace e2e {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

// The flags of one team on two screens differ in size and so in their edges, not in colour.
constexpr int sameFlagTolerance = 40;
constexpr auto screenTimeout = 60s;
// A quick half is 2700 frames of live play: 45 s at 60 frames a second, longer on a slow
// software renderer.
constexpr auto halfTimeTimeout = 420s;

std::filesystem::path screenshotFolder() {
    const char* chosen = std::getenv("TOUCHLINE_E2E_SCREENSHOTS");
    std::filesystem::path folder = chosen && *chosen ? chosen : TOUCHLINE_E2E_SCREENSHOT_FOLDER;
    std::filesystem::create_directories(folder);
    return folder;
}

std::pair<int, int> windowSize() {
    int width = 640, height = 360;
    if (const char* size = std::getenv("TOUCHLINE_E2E_WINDOW"))
        if (std::sscanf(size, "%dx%d", &width, &height) != 2) ADD_FAILURE() << "TOUCHLINE_E2E_WINDOW is WxH, not " << size;
    return {width, height};
}

class WindowedGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"xdotool", "import"})
            if (!ChildProcess::isOnPath(tool))
                GTEST_SKIP() << "no display for the game's window: " << tool
                             << " is not installed (scripts/install-deps.sh installs xvfb, xdotool and imagemagick)";
        folder_ = screenshotFolder();
        std::string why;
        display_ = VirtualDisplay::start(folder_ / "xvfb.log", why);
        if (!display_) GTEST_SKIP() << "no display for the game's window: " << why;

        const auto [width, height] = windowSize();
        game_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{TOUCHLINE_GAME_BINARY, "--quick-half", "--data-dir", data_.path().string(),
                                     "--width", std::to_string(width), "--height", std::to_string(height)},
            ChildProcess::Environment{{"DISPLAY", display_->name()}, {"SDL_AUDIODRIVER", "dummy"}},
            folder_ / "game.log");
        window_ = GameWindow::find(display_->name(), "Touchline Cup", folder_);
        ASSERT_TRUE(window_) << "the game opened no window on " << display_->name() << "; its log is "
                             << (folder_ / "game.log");
        window_->focus();
    }

    void TearDown() override {
        if (game_) game_->terminate();
    }

    // Takes screenshots until one shows the screen, and keeps the last under the step's name.
    std::optional<ScreenPicture> waitFor(const ScreenLook& look, const std::string& step,
                                         std::chrono::seconds timeout = screenTimeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        std::optional<ScreenPicture> picture;
        do {
            if (!game_->isRunning()) {
                ADD_FAILURE() << "the game ended while waiting for the " << look.name() << "; its log is "
                              << (folder_ / "game.log");
                return std::nullopt;
            }
            picture = window_->capture(step);
            if (picture && answerWhatComesOver(*picture)) continue;
            if (picture && look.isShownBy(*picture)) return picture;
            std::this_thread::sleep_for(300ms);
        } while (std::chrono::steady_clock::now() < end);
        std::string missed;
        if (picture)
            for (const std::string& difference : look.differences(*picture)) missed += "\n  " + difference;
        ADD_FAILURE() << "no " << look.name() << " within " << timeout.count() << " s; the last screenshot is "
                      << (folder_ / (step + ".png")) << missed;
        return std::nullopt;
    }

    // Answers the adverts' question and closes adverts as a player does, so the screens under
    // them come back; says whether it did.
    bool answerWhatComesOver(const ScreenPicture& picture) {
        if (GameScreens::consentQuestion().isShownBy(picture)) {
            window_->click(GameScreens::acceptAdverts.x, GameScreens::acceptAdverts.y);
        } else if (GameScreens::closableAdvert().isShownBy(picture)) {
            window_->click(GameScreens::closeAdvert.x, GameScreens::closeAdvert.y);
        } else {
            return false;
        }
        std::this_thread::sleep_for(500ms);
        return true;
    }

    std::optional<ScreenPicture> shot(const std::string& step) {
        std::optional<ScreenPicture> picture = window_->capture(step);
        EXPECT_TRUE(picture) << "no screenshot of the window for " << step;
        return picture;
    }

    // The share of the pitch that changed between two screenshots taken `apart`.
    float pitchChangeOver(Seconds apart, const std::string& step) {
        std::optional<ScreenPicture> before = shot(step + "-a");
        std::this_thread::sleep_for(apart);
        std::optional<ScreenPicture> after = shot(step + "-b");
        return before && after ? after->changedShare(*before, GameScreens::pitch) : -1;
    }

    // Whether the pitch changes between two screenshots a second apart, within the time given:
    // play may stand still for a moment (a kick-off being taken), but not for long.
    bool playGoesOn(const std::string& step, Seconds within = 30s) {
        constexpr float moved = 0.01f;
        const auto end = std::chrono::steady_clock::now() + within;
        do
            if (pitchChangeOver(1s, step) > moved) return true;
        while (std::chrono::steady_clock::now() < end && game_->isRunning());
        return false;
    }

    void sleep(Seconds time) { std::this_thread::sleep_for(time); }

    TempFolder data_;
    std::filesystem::path folder_;
    std::unique_ptr<VirtualDisplay> display_;
    std::unique_ptr<ChildProcess> game_;
    std::optional<GameWindow> window_;
};

bool sameColour(const Rgb& a, const Rgb& b) { return a.distanceTo(b) <= sameFlagTolerance; }

TEST_F(WindowedGameTest, AQuickMatchFromTheStartUpScreenToTheSecondHalf) {
    using S = GameScreens;
    GameWindow& window = *window_;

    // From the start-up screen through the menus.
    ASSERT_TRUE(waitFor(S::startUp(), "01-start-up"));
    ASSERT_TRUE(waitFor(S::mainMenu(), "02-main-menu"));
    window.click(S::play.x, S::play.y);
    ASSERT_TRUE(waitFor(S::gameSelection(), "03-game-selection"));
    window.click(S::quickMatch.x, S::quickMatch.y);

    // Two teams: the next one after the first offered for the human, then the first offered
    // opponent, which is never the human's own team.
    std::optional<ScreenPicture> firstOffered = waitFor(S::humanTeamSelection(), "04-your-team");
    ASSERT_TRUE(firstOffered);
    const Rgb firstFlag = firstOffered->meanColour(S::selectedFlag);
    window.click(S::nextTeam.x, S::nextTeam.y);
    std::optional<ScreenPicture> humanChosen;
    for (int tries = 0; tries < 20 && (!humanChosen || sameColour(humanChosen->meanColour(S::selectedFlag), firstFlag));
         ++tries) {
        sleep(300ms);
        humanChosen = shot("05-your-team-chosen");
    }
    ASSERT_TRUE(humanChosen);
    const Rgb humanFlag = humanChosen->meanColour(S::selectedFlag);
    EXPECT_FALSE(sameColour(humanFlag, firstFlag)) << "the next-team arrow showed no other team";
    window.click(S::next.x, S::next.y);

    std::optional<ScreenPicture> opponentOffered = waitFor(S::opponentSelection(), "06-opponent");
    ASSERT_TRUE(opponentOffered);
    const Rgb opponentFlag = opponentOffered->meanColour(S::selectedFlag);
    EXPECT_FALSE(sameColour(opponentFlag, humanFlag)) << "the opponent offered is the human's own team";
    window.click(S::next.x, S::next.y);

    // The kick-off screen and the match show the teams chosen.
    std::optional<ScreenPicture> kickOff = waitFor(S::kickOff(), "07-kick-off");
    ASSERT_TRUE(kickOff);
    EXPECT_TRUE(sameColour(kickOff->meanColour(S::kickOffHumanFlag), humanFlag));
    EXPECT_TRUE(sameColour(kickOff->meanColour(S::kickOffOpponentFlag), opponentFlag));
    window.click(S::kickOffControl.x, S::kickOffControl.y);
    std::optional<ScreenPicture> match = waitFor(S::waitingForHumanKickOff(), "08-match");
    ASSERT_TRUE(match);
    EXPECT_TRUE(S::firstHalfScoreBar().isShownBy(*match));
    EXPECT_TRUE(sameColour(match->meanColour(S::scoreBarHumanFlag), humanFlag))
        << "the score bar's first flag is not the human's team's";
    EXPECT_TRUE(sameColour(match->meanColour(S::scoreBarOpponentFlag), opponentFlag))
        << "the score bar's second flag is not the opponent's";

    // Kick off with the pass key, run with the joystick, and see play go on.
    window.pressKey("j");
    ASSERT_TRUE(waitFor(S::livePlay(), "09-live-play"));
    window.drag(S::joystickCentre.x, S::joystickCentre.y, S::joystickCentre.x + 100, S::joystickCentre.y - 40, 1.0);
    std::optional<ScreenPicture> steering = shot("10-joystick-held");
    window.release();
    ASSERT_TRUE(steering);
    EXPECT_FALSE(S::joystickAtRest().isShownBy(*steering)) << "the joystick's knob stayed at rest under the finger";
    EXPECT_TRUE(playGoesOn("11-playing")) << "nothing moves on the pitch during play";

    // Pause with the keyboard, see the game stand still, resume with the panel's control.
    window.pressKey("Escape");
    ASSERT_TRUE(waitFor(S::paused(), "12-paused"));
    EXPECT_LT(pitchChangeOver(1500ms, "13-paused-still"), 0.002f) << "the pitch moves while paused";
    window.click(S::resume.x, S::resume.y);
    ASSERT_TRUE(waitFor(S::firstHalfScoreBar(), "14-resumed"));
    EXPECT_TRUE(playGoesOn("15-playing-again")) << "play did not go on after resuming";

    // The window shrunk to a pixel and back, then hidden and shown again: the game goes on
    // drawing the whole match at the window's size.
    const int width = window.width(), height = window.height();
    window.resize(1, 1);
    sleep(1500ms);
    ASSERT_TRUE(game_->isRunning()) << "the game ended in a window of one pixel";
    window.resize(width, height);
    ASSERT_TRUE(waitFor(S::firstHalfScoreBar(), "16-resized-back"));
    EXPECT_TRUE(playGoesOn("17-resized-back-playing")) << "the pitch stood still after the resize";
    window.hide();
    sleep(2s);
    ASSERT_TRUE(game_->isRunning()) << "the game ended while its window was hidden";
    window.show();
    ASSERT_TRUE(waitFor(S::firstHalfScoreBar(), "18-shown-again"));
    EXPECT_TRUE(playGoesOn("19-shown-again-playing")) << "the pitch stood still after the window came back";

    // Play on to half time, tapping the pass control now and then as a player does: it passes
    // when the human has the ball, and takes the human's kick-offs after a goal, corners and
    // throw-ins, which wait for it. It lies outside the half-time dialog's controls.
    const auto end = std::chrono::steady_clock::now() + halfTimeTimeout;
    std::optional<ScreenPicture> halfTime;
    while (std::chrono::steady_clock::now() < end && game_->isRunning()) {
        std::optional<ScreenPicture> picture = window.capture("20-half-time");
        if (picture && answerWhatComesOver(*picture)) continue;
        if (picture && S::halfTime().isShownBy(*picture)) {
            halfTime = picture;
            break;
        }
        window.click(S::passControl.x, S::passControl.y);
        sleep(1s);
    }
    ASSERT_TRUE(game_->isRunning()) << "the game ended before half time; its log is " << (folder_ / "game.log");
    ASSERT_TRUE(halfTime) << "no half-time dialog within " << halfTimeTimeout.count() << " s; the last screenshot is "
                          << (folder_ / "20-half-time.png");

    // The second half, from the dialog's control.
    const std::optional<ScreenPicture> firstHalf = window.capture("21-first-half-bar");
    window.click(S::secondHalfControl.x, S::secondHalfControl.y);
    std::optional<ScreenPicture> secondHalf = waitFor(S::secondHalf(), "22-second-half");
    ASSERT_TRUE(secondHalf);
    ASSERT_TRUE(firstHalf);
    EXPECT_GT(secondHalf->changedShare(*firstHalf, S::halfLabel, 80), 0.03f)
        << "the score bar's half label reads the same in the second half";
    EXPECT_TRUE(playGoesOn("23-second-half-playing")) << "nothing moves in the second half";

    // Asked to end as a desktop asks, the game closes its window and ends cleanly.
    game_->terminate();
    EXPECT_EQ(game_->waitForExit(0s), std::optional<int>(0));
}

}  // namespace
}  // namespace e2e
