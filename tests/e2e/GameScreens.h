#pragma once

#include "e2e/ScreenLook.h"

namespace e2e {

// The game's screens as a player sees them, each by its landmarks, and where their controls
// are, in layout pixels (1280 x 720).
struct GameScreens {
    static ScreenLook startUp();
    static ScreenLook mainMenu();
    static ScreenLook gameSelection();
    static ScreenLook humanTeamSelection();
    static ScreenLook opponentSelection();
    static ScreenLook kickOff();
    // The match: its score bar, pause control and joystick, whatever the state of play.
    static ScreenLook match();
    static ScreenLook joystickAtRest();
    static ScreenLook firstHalfScoreBar();
    static ScreenLook waitingForHumanKickOff();
    static ScreenLook livePlay();
    static ScreenLook paused();
    static ScreenLook halfTime();
    static ScreenLook secondHalf();
    // What comes over any screen and waits for an answer: the question on the use of the
    // player's data for adverts (on the first start-up), and a full-screen advert once its close
    // control shows.
    static ScreenLook consentQuestion();
    static ScreenLook closableAdvert();

    struct Point {
        float x, y;
    };
    static constexpr Point play{640, 331};
    static constexpr Point quickMatch{640, 245};
    static constexpr Point nextTeam{1024, 353};
    static constexpr Point next{640, 641};
    static constexpr Point kickOffControl{640, 634};
    static constexpr Point passControl{1172, 467};
    static constexpr Point joystickCentre{135, 585};
    static constexpr Point resume{410, 466};
    static constexpr Point secondHalfControl{480, 626};
    static constexpr Point acceptAdverts{488, 498};
    static constexpr Point closeAdvert{1104, 120};

    // The team's flag on each screen that shows it, to compare which team each shows.
    static constexpr LayoutRect selectedFlag{470, 200, 340, 220};
    static constexpr LayoutRect kickOffHumanFlag{322, 47, 123, 78};
    static constexpr LayoutRect kickOffOpponentFlag{834, 47, 123, 78};
    static constexpr LayoutRect scoreBarHumanFlag{529, 64, 48, 30};
    static constexpr LayoutRect scoreBarOpponentFlag{873, 64, 48, 30};
    static constexpr LayoutRect halfLabel{570, 8, 95, 32};
    static constexpr LayoutRect pitch{300, 130, 680, 300};
};

}  // namespace e2e
