/*
 * Describes each screen of the game as a named list of landmarks, each a rectangle in layout
 * pixels with the colour expected there. A true after the colour turns a landmark round: it must
 * not be there, which tells screens apart that otherwise look alike. Looks that share a base are
 * built through with, which takes a new name and further landmarks, so a change to the match or
 * team selection look reaches those built on it. Nothing is stored; each function makes its look
 * afresh.
 */
#include "e2e/GameScreens.h"

namespace e2e {

namespace {
// The colours the game paints its controls and panels with, as they come out on screen.
constexpr Rgb goGreen{120, 169, 62};
constexpr Rgb choiceBlue{125, 170, 216};
constexpr Rgb leaveOrange{196, 101, 38};
constexpr Rgb teamArrowGreen{144, 203, 169};
constexpr Rgb panelNavy{29, 39, 58};
constexpr Rgb nightSky{12, 23, 48};
constexpr Rgb loadingYellow{247, 210, 63};
constexpr Rgb daySky{194, 220, 245};
constexpr Rgb scoreBarNavy{24, 37, 56};
constexpr Rgb scoreBoxWhite{192, 194, 200};
// The match look wants this colour and the pause panel's look forbids it at the same place, so the
// two cannot both hold.
constexpr Rgb pauseControl{196, 217, 239};
constexpr Rgb joystickKnob{197, 204, 215};
constexpr Rgb passBlue{69, 135, 199};
constexpr Rgb sprintOrange{223, 180, 111};
// Shared by the pause panel and the half-time dialog, as is the Main Menu orange below, so a
// change affects both looks.
constexpr Rgb resumeGreen{127, 174, 80};
constexpr Rgb restartBlue{135, 179, 222};
constexpr Rgb mainMenuOrange{217, 155, 114};
// The half-time look wants this colour and the second half's look forbids it.
constexpr Rgb dialogNavy{18, 30, 44};

// Common to game selection, team selection and kick-off, so it cannot tell those apart.
Landmark backControl() { return {"the orange back control", {40, 60, 14, 24}, {202, 118, 63}}; }
// The square's middle is 120 + 15 by 570 + 15, which is joystickCentre. The match look contains
// it, so that look and those built on it expect a joystick nobody is holding.
Landmark knobAtRest() { return {"the joystick's knob at rest", {120, 570, 30, 30}, joystickKnob}; }
}  // namespace

// The forbidden Play control has the rectangle and colour of the main menu's, so this look ends
// once the menu shows its control.
ScreenLook GameScreens::startUp() {
    return {"start-up screen",
            {{"the loading bar's filled start", {286, 566, 24, 22}, loadingYellow},
             {"the night sky", {600, 130, 80, 40}, nightSky},
             {"a Play control", {560, 300, 160, 25}, goGreen, true}}};
}

ScreenLook GameScreens::mainMenu() {
    return {"main menu",
            {{"the green Play control", {560, 300, 160, 25}, goGreen},
             {"the blue More Games control", {330, 470, 180, 25}, choiceBlue},
             {"the blue Rate Us control", {770, 470, 180, 25}, choiceBlue},
             {"the orange quit control", {1150, 60, 14, 24}, leaveOrange},
             {"the blue music switch", {60, 640, 40, 30}, {108, 156, 201}}}};
}

ScreenLook GameScreens::gameSelection() {
    return {"game selection",
            {{"the green Quick Match control", {560, 225, 160, 25}, goGreen},
             {"the blue International Cup control", {560, 383, 160, 25}, choiceBlue},
             {"the blue Continue Cup control", {560, 541, 160, 25}, choiceBlue},
             backControl()}};
}

namespace {
// What both team selections have in common; alone it cannot say whose team is being chosen. The
// arrows mirror each other: the left one ends at 286, and the right one starts at 1280 - 286 =
// 994.
ScreenLook teamSelection() {
    return {"team selection",
            {{"the green Next control", {560, 620, 160, 25}, goGreen},
             {"the previous-team arrow", {226, 323, 60, 60}, teamArrowGreen},
             {"the next-team arrow", {994, 323, 60, 60}, teamArrowGreen},
             {"the team panel", {540, 440, 200, 60}, panelNavy},
             backControl()}};
}

// The screens' titles differ in length: only "Choose Your Opponent" reaches this far left.
Landmark opponentTitleStart(bool shown) {
    // The flag means "must be missing", hence the negation: with shown false the title's start has
    // to be absent, which marks the human's own selection.
    return {"the start of the title \"Choose Your Opponent\"", {345, 50, 45, 45}, {76, 81, 96}, !shown, 30};
}
}  // namespace

ScreenLook GameScreens::humanTeamSelection() {
    return teamSelection().with("your team's selection", {opponentTitleStart(false)});
}

ScreenLook GameScreens::opponentSelection() {
    return teamSelection().with("the opponent's selection", {opponentTitleStart(true)});
}

ScreenLook GameScreens::kickOff() {
    return {"kick-off screen",
            {{"the day sky between the teams", {560, 200, 160, 40}, daySky},
             {"the green Kick Off control", {560, 615, 160, 25}, {123, 174, 92}},
             backControl()}};
}

// Holds only landmarks common to the states of play; the looks below add what sets each state
// apart.
ScreenLook GameScreens::match() {
    return {"match",
            {{"the score bar's clock panel", {660, 30, 40, 14}, scoreBarNavy},
             {"the pause control", {1205, 40, 30, 30}, pauseControl},
             knobAtRest()}};
}

ScreenLook GameScreens::joystickAtRest() { return {"joystick at rest", {knobAtRest()}}; }

ScreenLook GameScreens::firstHalfScoreBar() {
    return match().with("first half's score bar", {{"the human's score box", {276, 64, 30, 30}, scoreBoxWhite},
                                                   {"the computer's score box", {1072, 64, 30, 30}, scoreBoxWhite}});
}

// Live play wants the same sprint control that is forbidden here, so the two looks exclude each
// other.
ScreenLook GameScreens::waitingForHumanKickOff() {
    return match().with("the human's kick-off", {{"the blue kick-off pass control", {1150, 490, 30, 30}, passBlue},
                                                {"a sprint control", {1180, 640, 30, 30}, sprintOrange, true}});
}

ScreenLook GameScreens::livePlay() {
    return match().with("live play", {{"the orange sprint control", {1180, 640, 30, 30}, sprintOrange}});
}

// The last two landmarks are things the match shows in full colour. Finding either means that the
// match is not covered by the pause panel.
ScreenLook GameScreens::paused() {
    return {"pause panel",
            {{"the green Resume control", {360, 440, 100, 30}, resumeGreen},
             {"the blue Restart control", {590, 440, 100, 30}, restartBlue},
             {"the orange Main Menu control", {820, 440, 100, 30}, mainMenuOrange},
             {"the score bar's score box", {276, 64, 30, 30}, scoreBoxWhite, true},
             {"a pause control not dimmed", {1205, 40, 30, 30}, pauseControl, true}}};
}

// secondHalfControl, at (480, 626), lies inside the green rectangle, which spans 400 to 560 by 615
// to 635.
ScreenLook GameScreens::halfTime() {
    return {"half-time dialog",
            {{"the dialog's panel", {330, 500, 100, 40}, dialogNavy},
             {"the green Second Half control", {400, 615, 160, 20}, resumeGreen},
             {"the orange Main Menu control", {720, 615, 160, 20}, mainMenuOrange}}};
}

// Asks for the match with the half-time panel gone from its place. The first half fits this too,
// so it tells something only after half-time has been seen.
ScreenLook GameScreens::secondHalf() {
    return match().with("second half", {{"the half-time dialog's panel", {330, 500, 100, 40}, dialogNavy, true}});
}

// Looks only at the question itself, as the screen behind it can differ.
ScreenLook GameScreens::consentQuestion() {
    return {"question on adverts",
            {{"the green Accept control", {420, 480, 40, 20}, {39, 123, 68}, false, 30},
             {"the question's panel", {300, 530, 80, 20}, {13, 24, 40}, false, 20}}};
}

// The cross spans 1098 to 1106 by 116 to 124 and closeAdvert, at (1104, 120), lies inside it, so
// once this look is found a click there meets the control.
ScreenLook GameScreens::closableAdvert() {
    return {"full-screen advert",
            {{"the cover darkening the screen round the card", {20, 300, 80, 200}, {4, 13, 6}, false, 15},
             {"the white cross of the close control", {1098, 116, 8, 8}, {244, 244, 244}, false, 40}}};
}

}  // namespace e2e
