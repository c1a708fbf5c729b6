/*
 * Builds the match scene's menu canvas and ties it to the running match through one dispatcher,
 * the ButtonAction of the screen. The placing functions add their flags, name pictures and score
 * texts to the dispatcher's lists, and the clock and both goal triggers get a pointer to it, so
 * one refresh can reach the pause panel and both dialogs. The dialogs must already exist, as
 * buttons and pictures are hung on them. Whether this is a quick match is read once, while
 * building, and decides labels and buttons.
 */
#include "content/scenes/MatchMenus.h"

#include "ball/ComputerGoalTrigger.h"
#include "ball/HumanGoalTrigger.h"
#include "content/scenes/GoalPlacement.h"
#include "content/scenes/MenuScreen.h"
#include "match/GameManager.h"
#include "match/MatchClock.h"
#include "match/MatchDialogs.h"
#include "menus/ButtonAction.h"
#include "menus/MenuNavigator.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiButton.h"
#include "platform/gui/UiRect.h"
#include "platform/gui/UiText.h"

#include <algorithm>

namespace content {

using namespace platform;

namespace {

// Above the match's HUD and its dialogs.
constexpr int menusSortOrder = 30;
constexpr float pauseButtonSize = 96;
constexpr float flagHeight = 70;
constexpr float namePictureHeight = 34;
constexpr float dialogButtonWidth = 300;
constexpr float gapUnderDialog = 16;

// Both teams' flags with their name pictures under them, flagsX in from either side, and the
// score between the flags, on a panel; the dispatcher fills them.
void placeTeams(const MenuScreen& screen, GameObject& panel, float flagsX, float flagsY, float namesY, bool withScore) {
    // The opponent's side mirrors the human's: flagsX 0.15 puts the flags at 0.15 and 0.85 of the
    // panel's width. Flags are 3:2, so 70 high makes 105 wide, and names are 4:1, so 34 high makes
    // 136 wide.
    game::ButtonAction& actions = screen.actions();
    const Vec2 flagSize{flagHeight * 1.5f, flagHeight};
    const Vec2 nameSize{namePictureHeight * 4, namePictureHeight};
    // The lists grow by one entry for each panel, so adding here never displaces the pictures of
    // another panel.
    actions.yourTeamFlagImages.push_back(&screen.picture("YourTeamFlag", panel, {flagsX, flagsY}, flagSize));
    actions.opponentFlagImages.push_back(&screen.picture("OpponentFlag", panel, {1 - flagsX, flagsY}, flagSize));
    actions.yourTeamNameImages.push_back(&screen.picture("YourTeamName", panel, {flagsX, namesY}, nameSize));
    actions.opponentTeamNameImages.push_back(&screen.picture("OpponentTeamName", panel, {1 - flagsX, namesY}, nameSize));
    // The dialogs come with score texts of their own, which placeDialogControls adds to the lists
    // instead.
    if (!withScore) return;
    actions.yourTeamGoalsTexts.push_back(&screen.text("YourTeamGoals", panel, {0.38f, flagsY}, {120, 90}, "0", 64));
    screen.text("ScoreDash", panel, {0.5f, flagsY}, {60, 90}, "-", 64);
    actions.opponentTeamGoalsTexts.push_back(
        &screen.text("OpponentTeamGoals", panel, {0.62f, flagsY}, {120, 90}, "0", 64));
}

// A control hanging under its dialog, centred on x (a fraction of the dialog's width).
UiButton& buttonUnderDialog(const MenuScreen& screen, GameObject& dialog, float x, const std::string& action,
                            std::string_view label, MenuButtonColour colour) {
    // At y = 1 the button is centred on the dialog's lower edge. Moving it down by half its height
    // plus 16 leaves a gap of 16 between the two.
    UiButton& button = screen.wideButton(action, dialog, {x, 1.0f}, label, colour, dialogButtonWidth);
    auto* rect = button.gameObject().getComponent<UiRect>();
    const Vec2 down{0, MenuScreen::wideButtonHeight / 2 + gapUnderDialog};
    // Both offsets move by the same amount, which shifts the button and keeps its size.
    rect->setOffsets(rect->offsetMin() + down, rect->offsetMax() + down);
    return button;
}

GameObject& placePausePanel(const MenuScreen& screen) {
    GameObject& panel = screen.modalPanel("PausePanel", {760, 440});
    screen.text("Title", panel, {0.5f, 0.28f}, {600, 80}, "Paused", 56);
    GameObject& teams = screen.box("Teams", panel, {0.5f, 0.45f}, {700, 140});
    // The fractions are of the 700 by 140 box, not of the panel: the flags are centred 105 and 595
    // from its left edge.
    placeTeams(screen, teams, 0.15f, 0.4f, 0.92f, true);
    const bool quickMatch = game::GameManager::shared().isQuickMatch;
    screen.wideButton("Resume", panel, {0.32f, 0.65f}, "Resume", MenuButtonColour::Go, 220);
    screen.wideButton("Replay", panel, {0.5f, 0.65f}, "Restart", MenuButtonColour::Choice, 220);
    // Only the label depends on the kind of match; the action stays "MainMenu" in both.
    screen.wideButton("MainMenu", panel, {0.68f, 0.65f}, quickMatch ? "Main Menu" : "Leave", MenuButtonColour::Leave, 220);
    return panel;
}

// Needs both dialogs to be non-null, and appends to the same lists that placePausePanel has begun
// to fill.
void placeDialogControls(const MenuScreen& screen, game::MatchDialogs& dialogs) {
    const bool quickMatch = game::GameManager::shared().isQuickMatch;
    for (GameObject* dialog : {dialogs.halfTimeDialog, dialogs.matchEndDialog}) {
        placeTeams(screen, *dialog, 0.13f, 0.45f, 0.64f, false);
        // These dialogs were not made by screen.modalPanel, so the navigator has to be told here
        // that they are modal.
        screen.navigator().modalPanels.emplace_back(dialog);
    }
    buttonUnderDialog(screen, *dialogs.halfTimeDialog, 0.25f, "PlaySecondHalf", "Second Half", MenuButtonColour::Go);
    buttonUnderDialog(screen, *dialogs.halfTimeDialog, 0.75f, "MainMenu", quickMatch ? "Main Menu" : "Leave",
                      MenuButtonColour::Leave);
    // A quick match can be played again, so it gets two buttons at a quarter and three quarters of
    // the width. Otherwise there is a single Continue in the middle and no way to replay the
    // result.
    if (quickMatch) {
        buttonUnderDialog(screen, *dialogs.matchEndDialog, 0.25f, "Replay", "Play Again", MenuButtonColour::Choice);
        buttonUnderDialog(screen, *dialogs.matchEndDialog, 0.75f, "MainMenu", "Main Menu", MenuButtonColour::Go);
    } else {
        buttonUnderDialog(screen, *dialogs.matchEndDialog, 0.5f, "MainMenu", "Continue", MenuButtonColour::Go);
    }
    game::ButtonAction& actions = screen.actions();
    // Appends rather than assigns, so the pause panel's score text stays in the list and is
    // refreshed along with the dialogs'.
    actions.yourTeamGoalsTexts.insert(actions.yourTeamGoalsTexts.end(), dialogs.yourTeamGoalsTexts.begin(),
                                      dialogs.yourTeamGoalsTexts.end());
    actions.opponentTeamGoalsTexts.insert(actions.opponentTeamGoalsTexts.end(), dialogs.opponentTeamGoalsTexts.begin(),
                                          dialogs.opponentTeamGoalsTexts.end());
}

// Touch only: Escape and a gamepad's Back pause, and the pass key must never press it.
void placePauseButton(const MenuScreen& screen) {
    UiButton& pause = screen.roundButton("Pause", screen.canvas(), {0.955f, 0.08f}, MenuIcon::Pause, pauseButtonSize);
    // Takes out just the navigator's entry, which must exist by now; the button itself stays on
    // the canvas and can still be touched.
    std::erase(screen.navigator().controls, &pause);
}

}  // namespace

void placeMatchMenus(Engine& engine, game::MatchDialogs& dialogs, game::MatchClock& clock,
                     const game::PlacedGoals& goals) {
    MenuScreen screen(engine, "MatchMenusCanvas", menusSortOrder);
    screen.giveTeamPicturesToActions();
    placePauseButton(screen);
    screen.actions().pausePanel = placePausePanel(screen);
    placeDialogControls(screen, dialogs);
    // The clock and the triggers keep the dispatcher's address and not that of `screen`, which
    // ends with this function. Both triggers in `goals` must be set, as they are used without a
    // check.
    clock.buttonActions = &screen.actions();
    goals.opponentGoalTrigger->buttonActions = &screen.actions();
    goals.playerGoalTrigger->buttonActions = &screen.actions();
}

}  // namespace content
