/*
 * Performs menu buttons by name in bare scenes and checks what follows: the scene loaded, the
 * panels shown, the match state, the stored cup, time scale, volume and adverts. Tests that need a
 * scene call enter, which rebuilds the screen and points `actions` at the new dispatcher, so
 * nothing may be performed before it. An action only asks for a load, which happens in the next
 * step, so panels of the old screen must be checked before that step. Statics outlive a scene, so
 * table rows set what they depend on again.
 */
#include "MenusFixture.h"

#include "platform/gui/UiImage.h"
#include "platform/gui/UiText.h"
#include "platform/render/Texture.h"

using game::SceneNames;

class ButtonActionTest : public MenusFixture {};

// Where each action leads from each scene, by the kind of match and the stored cup.
struct Way {
    const char* scene;
    bool quickMatch;
    bool pendingCup;
    int matchNumber;
    const char* action;
    // Empty: nothing loads.
    const char* destination;
};

TEST_F(ButtonActionTest, EachActionLeadsWhereTheSceneAndTheMatchKindSay) {
    // The stored flag decides OnGoingCup, not the match number: with match 3 stored, a pending cup
    // leads to the matches scene and none leads to team selection. MainMenu from a cup match goes
    // by the number instead: 3 and 6 lead to the matches scene, 7 to the main menu and 8 to the
    // final celebration.
    const Way ways[] = {
        {SceneNames::mainMenu, true, false, 1, "Play", SceneNames::gameSelection},
        {SceneNames::gameSelection, false, false, 1, "QuickMatch", SceneNames::firstTeamSelection},
        {SceneNames::gameSelection, true, true, 1, "InternationalCup", SceneNames::firstTeamSelection},
        {SceneNames::gameSelection, true, true, 3, "OnGoingCup", SceneNames::matches},
        {SceneNames::gameSelection, true, false, 3, "OnGoingCup", SceneNames::firstTeamSelection},
        {SceneNames::firstTeamSelection, true, false, 1, "Next", SceneNames::secondTeamSelection},
        {SceneNames::firstTeamSelection, false, false, 1, "Next", SceneNames::groups},
        {SceneNames::secondTeamSelection, true, false, 1, "Next", SceneNames::kickOff},
        {SceneNames::groups, false, false, 1, "Next", SceneNames::matches},
        {SceneNames::matches, false, true, 1, "Next", SceneNames::kickOff},
        {SceneNames::mainMenu, true, false, 1, "Next", ""},
        {SceneNames::kickOff, true, false, 1, "Next", ""},
        {SceneNames::kickOff, true, false, 1, "KickOff", SceneNames::match},
        {SceneNames::match, true, false, 1, "MainMenu", SceneNames::mainMenu},
        {SceneNames::match, false, true, 3, "MainMenu", SceneNames::matches},
        {SceneNames::match, false, true, 6, "MainMenu", SceneNames::matches},
        {SceneNames::match, false, true, 7, "MainMenu", SceneNames::mainMenu},
        {SceneNames::match, false, true, 8, "MainMenu", SceneNames::finalCelebration},
        {SceneNames::finalCelebration, false, false, 8, "MainMenu", SceneNames::mainMenu},
        {SceneNames::match, true, false, 1, "PlaySecondHalf", SceneNames::match},
        {SceneNames::match, false, true, 2, "PlaySecondHalf", SceneNames::kickOff},
        {SceneNames::match, true, false, 1, "Replay", SceneNames::match},
        {SceneNames::match, true, false, 1, "Resume", ""},
        {SceneNames::mainMenu, true, false, 1, "Share", ""},
        {SceneNames::mainMenu, true, false, 1, "", ""},
        {SceneNames::mainMenu, true, false, 1, "NoSuchAction", ""},
    };
    // The rows run in one engine with shared statics, so what an earlier action changed can still
    // be there. Each row writes the match kind and the cup again before entering its scene.
    for (const Way& way : ways) {
        SCOPED_TRACE(std::string(way.scene) + " / " + way.action);
        match().isQuickMatch = way.quickMatch;
        setPendingCup(way.pendingCup, way.matchNumber);
        enter(way.scene);
        // An empty result means no load was asked for. The helper gives that instead of the
        // current scene's name, so a row that stays where it is can't be mistaken for one that
        // reloads its own scene, as Replay does in the match.
        EXPECT_EQ(performAndSee(way.action), way.destination);
    }
}

TEST_F(ButtonActionTest, NextShowsTheLoadingOverlayEvenWhereItLoadsNothing) {
    enter(SceneNames::kickOff);
    EXPECT_EQ(performAndSee("Next"), "");
    EXPECT_TRUE(shown("LoadingPanel"));
}

TEST_F(ButtonActionTest, StartingAMatchKindSetsTheMatchUpAndANewCupGivesUpThePendingOne) {
    // Both flags start at the opposite of what is checked, so the test passes only if they are
    // written on the way.
    match().isFirstHalf = false;
    game::HumanKickOff::humanKicksOff = false;
    setPendingCup(true, 4);
    enter(SceneNames::gameSelection);
    actions->perform("InternationalCup");
    EXPECT_FALSE(match().isQuickMatch);
    EXPECT_TRUE(match().isFirstHalf);
    EXPECT_TRUE(game::HumanKickOff::humanKicksOff);
    EXPECT_EQ(store.getInt("HasPendingCup"), 0);

    enter(SceneNames::gameSelection);
    actions->perform("QuickMatch");
    EXPECT_TRUE(match().isQuickMatch);
}

struct BackWay {
    const char* scene;
    bool quickMatch;
    bool pendingCup;
    const char* destination;
    bool overlay;
};

TEST_F(ButtonActionTest, BackLeadsOneScreenBackAndTheMainMenuAsksToQuit) {
    // Back from the kick-off has three ways: a quick match returns to the second team selection, a
    // cup match to the matches scene if a cup is pending and otherwise to the first team
    // selection. From the matches scene it needs a pending cup, and from the groups a cup match;
    // without them nothing loads and no overlay shows.
    const BackWay ways[] = {
        {SceneNames::gameSelection, true, false, SceneNames::mainMenu, true},
        {SceneNames::firstTeamSelection, true, false, SceneNames::gameSelection, true},
        {SceneNames::secondTeamSelection, true, false, SceneNames::firstTeamSelection, true},
        {SceneNames::matches, false, true, SceneNames::gameSelection, true},
        {SceneNames::matches, false, false, "", false},
        {SceneNames::kickOff, true, false, SceneNames::secondTeamSelection, true},
        {SceneNames::kickOff, false, true, SceneNames::matches, true},
        {SceneNames::kickOff, false, false, SceneNames::firstTeamSelection, true},
        {SceneNames::groups, false, false, SceneNames::firstTeamSelection, true},
        {SceneNames::groups, true, false, "", false},
        {SceneNames::finalCelebration, false, false, "", false},
        {SceneNames::startUp, true, false, "", false},
        {SceneNames::mainMenu, true, false, "", false},
    };
    for (const BackWay& way : ways) {
        SCOPED_TRACE(way.scene);
        match().isQuickMatch = way.quickMatch;
        setPendingCup(way.pendingCup);
        enter(way.scene);
        // Stopped first, so the check after Back proves that it restores full speed, even in the
        // rows that lead nowhere.
        engine.clock().setTimeScale(0);
        actions->perform("Back");
        EXPECT_EQ(engine.clock().timeScale(), 1.0f);
        // The overlay and the pending load are read before the step, because the step loads the
        // new scene, whose panels start hidden.
        EXPECT_EQ(shown("LoadingPanel"), way.overlay);
        EXPECT_EQ(engine.sceneLoadPending(), *way.destination != '\0');
        step();
        if (*way.destination) {
            EXPECT_EQ(engine.currentSceneName(), way.destination);
        }
    }
    // The main menu must stay the last row: it loads nothing, so its screen is still up here with
    // the quit panel that Back opened.
    EXPECT_TRUE(shown(game::ObjectNames::quitPanel));
}

TEST_F(ButtonActionTest, TheBackKeyGoesBackInTheMenusAndNoQuitClosesTheQuitPanel) {
    enter(SceneNames::mainMenu);
    input.setKey(platform::Key::Escape, true);
    step();
    input.setKey(platform::Key::Escape, false);
    EXPECT_TRUE(shown(game::ObjectNames::quitPanel));
    EXPECT_FALSE(shown("LoadingPanel"));
    actions->perform("NO_QUIT");
    EXPECT_FALSE(shown(game::ObjectNames::quitPanel));

    enter(SceneNames::gameSelection);
    input.setKey(platform::Key::Escape, true);
    // The first step lets the key ask for the load and the second carries it out.
    step();
    step();
    EXPECT_EQ(engine.currentSceneName(), SceneNames::mainMenu);
}

TEST_F(ButtonActionTest, MainMenuEndsThePausedOrFinishedMatchAndHandsTheKickOffToTheOtherSide) {
    match().isQuickMatch = true;
    enter(SceneNames::match);
    // The pause stops the clock and sets isPaused, so the checks after MainMenu show both being
    // undone.
    actions->perform("Pause");
    game::MatchClock::firstHalfOver = true;
    game::MatchClock::secondHalfOver = true;
    game::HumanKickOff::humanKicksOff = true;
    actions->perform("MainMenu");
    EXPECT_FALSE(game::PauseController::isPaused);
    EXPECT_FALSE(game::MatchClock::firstHalfOver);
    EXPECT_FALSE(game::MatchClock::secondHalfOver);
    EXPECT_EQ(engine.clock().timeScale(), 1.0f);
    EXPECT_FALSE(game::HumanKickOff::humanKicksOff);
    EXPECT_TRUE(shown("LoadingPanel"));
}

TEST_F(ButtonActionTest, AWonCupLeavesThePendingCupAndEndsInTheFinalCelebration) {
    // A cup has seven matches, so number 8 stands for one past the last and sends MainMenu to the
    // celebration.
    setPendingCup(true, 8);
    enter(SceneNames::match);
    EXPECT_EQ(performAndSee("MainMenu"), SceneNames::finalCelebration);
    EXPECT_EQ(store.getInt("HasPendingCup"), 0);
}

TEST_F(ButtonActionTest, TheHalfButtonsSetUpTheNextHalfOrTheReplay) {
    match().isQuickMatch = true;
    enter(SceneNames::match);
    game::MatchClock::secondHalfOver = true;
    match().gameTime = 2701;
    match().playerTeamGoals = 2;
    actions->perform("PlaySecondHalf");
    EXPECT_FALSE(game::MatchClock::secondHalfOver);
    EXPECT_FALSE(game::HumanKickOff::humanKicksOff);
    EXPECT_FALSE(match().isFirstHalf);
    EXPECT_TRUE(match().playIsLive);
    EXPECT_EQ(match().gameTime, 0);
    // The score carries into the second half while the clock goes back to 0; Replay below clears
    // the goals of both sides.
    EXPECT_EQ(match().playerTeamGoals, 2);

    enter(SceneNames::match);
    match().showMatchEndDialog = true;
    actions->perform("Replay");
    EXPECT_TRUE(match().isFirstHalf);
    EXPECT_FALSE(match().showMatchEndDialog);
    EXPECT_EQ(match().playerTeamGoals, 0);
    EXPECT_EQ(match().opponentTeamGoals, 0);
}

TEST_F(ButtonActionTest, KickOffSavesTheStoreSoTheCupIsKept) {
    setPendingCup(true, 2);
    enter(SceneNames::kickOff);
    actions->perform("KickOff");
    // `store` would show these values even if nothing had been saved, so they are read back
    // through nextRunStore.
    EXPECT_EQ(nextRunStore()->getInt("HasPendingCup"), 1);
    EXPECT_EQ(nextRunStore()->getInt("matchNumber"), 2);
}

// The master volume comes back whenever the pause ends: with music off, a pause used to
// leave every sound effect silent for the rest of the run.
TEST_F(ButtonActionTest, PauseSilencesAndFreezesAndResumeBringsBothBackWhateverTheMusicSwitch) {
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        game::AudioManager::isMusicOn = musicOn;
        enter(SceneNames::match);
        actions->perform("Pause");
        EXPECT_TRUE(shown("PausePanel"));
        EXPECT_EQ(audio.masterVolume(), 0.0f);
        EXPECT_EQ(engine.clock().timeScale(), 0.0f);
        EXPECT_TRUE(game::PauseController::isPaused);
        actions->perform("Resume");
        EXPECT_FALSE(shown("PausePanel"));
        EXPECT_EQ(audio.masterVolume(), 1.0f);
        EXPECT_EQ(engine.clock().timeScale(), 1.0f);
        EXPECT_FALSE(game::PauseController::isPaused);
    }
}

TEST_F(ButtonActionTest, ASceneLeftFromThePauseStartsTheNextWithSound) {
    game::AudioManager::isMusicOn = false;
    store.setInt("isMusicOn", 0);
    enter(SceneNames::match);
    actions->perform("Pause");
    // The match is left without Resume, so the volume of 0 set by the pause has to be undone on
    // the way into the next scene.
    enter(SceneNames::mainMenu);
    EXPECT_EQ(audio.masterVolume(), 1.0f);
    // Back opens the quit panel without leaving the main menu. The volume is then silenced by
    // hand, so only NO_QUIT can have restored it.
    actions->perform("Back");
    audio.setMasterVolume(0);
    actions->perform("NO_QUIT");
    EXPECT_EQ(audio.masterVolume(), 1.0f);
}

TEST_F(ButtonActionTest, TheBackKeyInTheMatchPausesEvenWhenAlreadyPaused) {
    RecordingAdverts adverts;
    enter(SceneNames::match);
    // The key is released for a frame between presses so that the second counts as new. If the key
    // toggled, that second press would end the pause; instead the game stays paused and another
    // video is asked for.
    for (int press = 0; press < 2; ++press) {
        input.setKey(platform::Key::Escape, true);
        step();
        input.setKey(platform::Key::Escape, false);
        step();
    }
    EXPECT_TRUE(game::PauseController::isPaused);
    EXPECT_EQ(std::count(adverts.calls.begin(), adverts.calls.end(), "video"), 2);
    EXPECT_EQ(engine.currentSceneName(), SceneNames::match);
}

TEST_F(ButtonActionTest, AdvertsGoWithTheWaysBetweenScenesAndNowhereWithoutAService) {
    enter(SceneNames::kickOff);
    actions->perform("KickOff");  // no service: nothing to call, nothing breaks
    // The recorder makes itself the current service when constructed and withdraws when destroyed,
    // so the KickOff above ran without one.
    RecordingAdverts adverts;
    enter(SceneNames::mainMenu);
    actions->perform("Play");
    EXPECT_TRUE(adverts.calls.empty());
    enter(SceneNames::kickOff);
    actions->perform("KickOff");
    EXPECT_EQ(adverts.calls, (std::vector<std::string>{"video", "hideBanner"}));
    adverts.calls.clear();
    enter(SceneNames::match);
    actions->perform("Pause");
    actions->perform("Resume");
    EXPECT_EQ(adverts.calls, (std::vector<std::string>{"video", "bannerTop", "hideBanner"}));
}

TEST_F(ButtonActionTest, QuitShowsTheExitAdvertOnlyWithANetworkAndAService) {
    enter(SceneNames::mainMenu);
    networkUp = true;
    actions->perform("YES_QUIT");
    EXPECT_TRUE(engine.quitRequested()) << "no advert service: the game quits at once";

    RecordingAdverts adverts;
    actions->perform("YES_QUIT");
    EXPECT_EQ(adverts.calls, (std::vector<std::string>{"exitSplash"}));
}

TEST_F(ButtonActionTest, TheStoreButtonsOpenTheirAddressesThroughTheOpener) {
    enter(SceneNames::mainMenu);
    actions->perform("MoreGames");
    actions->perform("RateUs");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].front(), "opener");
    EXPECT_TRUE(opened[0].back().starts_with("https://"));
    EXPECT_TRUE(opened[1].back().starts_with("https://"));
    EXPECT_NE(opened[0].back(), opened[1].back());
}

TEST_F(ButtonActionTest, PrevTeamStepsOverTheHumansTeamOnTheOpponentScreen) {
    struct Case {
        const char* scene;
        int human, opponent;
        const char* action;
        int humanAfter, opponentAfter;
    };
    // The first screen moves the human's team and the second the opponent's, while the main menu
    // moves neither. With the human on 5, PrevTeam takes the opponent from 6 past 5 to 4, but from
    // 9 just to 8.
    const Case cases[] = {
        {SceneNames::firstTeamSelection, 3, 7, "PrevTeam", 2, 7},
        {SceneNames::firstTeamSelection, 3, 7, "NextTeam", 4, 7},
        {SceneNames::secondTeamSelection, 5, 6, "PrevTeam", 5, 4},
        {SceneNames::secondTeamSelection, 5, 9, "PrevTeam", 5, 8},
        {SceneNames::secondTeamSelection, 5, 4, "NextTeam", 5, 5},
        {SceneNames::mainMenu, 5, 4, "NextTeam", 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.action);
        enter(c.scene);
        game::TeamSelection::humanTeamIndex = c.human;
        game::TeamSelection::opponentTeamIndex = c.opponent;
        actions->perform(c.action);
        EXPECT_EQ(game::TeamSelection::humanTeamIndex, c.humanAfter);
        EXPECT_EQ(game::TeamSelection::opponentTeamIndex, c.opponentAfter);
    }
}

TEST_F(ButtonActionTest, ThePanelsShowBothTeamsAndTheScore) {
    enter(SceneNames::match);
    auto flag = [](const char* name) { return platform::Sprite{std::make_shared<platform::Texture>(name, 30, 20)}; };
    // Three flags make the indices 2 and 1 used below valid. Both sides share the list, and their
    // different indices let the checks tell one side's flag from the other's.
    actions->yourTeamFlag = {flag("a"), flag("b"), flag("c")};
    actions->opponentFlag = actions->yourTeamFlag;
    platform::GameObject& panel = engine.createObject("Panel");
    auto& yourFlag = engine.createObject("YourFlag", &panel.transform()).addComponent<platform::UiImage>();
    auto& opponentFlag = engine.createObject("OpponentFlag", &panel.transform()).addComponent<platform::UiImage>();
    auto& yourGoals = engine.createObject("YourGoals", &panel.transform()).addComponent<platform::UiText>();
    auto& opponentGoals = engine.createObject("OpponentGoals", &panel.transform()).addComponent<platform::UiText>();
    actions->yourTeamFlagImages = {&yourFlag};
    actions->opponentFlagImages = {&opponentFlag};
    actions->yourTeamGoalsTexts = {&yourGoals};
    actions->opponentTeamGoalsTexts = {&opponentGoals};
    game::TeamSelection::humanTeamIndex = 2;
    game::TeamSelection::opponentTeamIndex = 1;
    match().playerTeamGoals = 3;
    match().opponentTeamGoals = 10;
    // Performing Pause fills the images and texts, so they are wired and the teams and goals set
    // before it. No step is needed before the checks.
    actions->perform("Pause");
    EXPECT_EQ(yourFlag.sprite(), actions->yourTeamFlag[2]);
    EXPECT_EQ(opponentFlag.sprite(), actions->opponentFlag[1]);
    EXPECT_EQ(yourGoals.text(), "3");
    EXPECT_EQ(opponentGoals.text(), "10");
}

TEST(ButtonActionTable, NamesTheNineteenActions) {
    using Action = game::ButtonAction::Action;
    EXPECT_EQ(game::ButtonAction::actionNamed("YES_QUIT"), Action::YesQuit);
    EXPECT_EQ(game::ButtonAction::actionNamed("OnGoingCup"), Action::OnGoingCup);
    EXPECT_EQ(game::ButtonAction::actionNamed("Pause"), Action::Pause);
    // Names match by exact case, and an empty name yields no action.
    EXPECT_FALSE(game::ButtonAction::actionNamed("pause"));
    EXPECT_FALSE(game::ButtonAction::actionNamed(""));
}
