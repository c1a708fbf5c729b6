#include "MatchFixture.h"

#include "match/PlayerControls.h"

#include "platform/audio/AudioSource.h"

using game::AudioManager;
using game::InitGame;

using HalfEndTest = MatchFixture;

TEST_F(HalfEndTest, TheFirstHalfEndsWithTheHalfTimeDialog) {
    InitGame& half = startLiveHalf();
    EXPECT_FALSE(game::PlayerControls::noControls) << "a half's scene gives the human control";
    AudioManager::PlayOnGoalRoar();
    runToFullTime();

    EXPECT_TRUE(game::PlayerControls::noControls) << "and the end of the half takes it away";
    EXPECT_TRUE(match().ShowHalfTimeDialog);
    EXPECT_FALSE(match().ShowMatchEndDialog);
    EXPECT_TRUE(dialogs.halfTimeDialog->activeSelf());
    EXPECT_FALSE(dialogs.matchEndDialog->activeSelf());
    EXPECT_EQ(half.matchEndDialog.get(), nullptr) << "dropped";
    EXPECT_TRUE(InitGame::matchcomplete);
    EXPECT_FALSE(InitGame::halfComplete);
    EXPECT_FALSE(AudioManager::au->onMatchStart->isPlaying());
    EXPECT_FALSE(AudioManager::au->onGoal->isPlaying());
    EXPECT_EQ(nextRunStore()->getInt("lost", -1), 0);
}

TEST_F(HalfEndTest, TheSecondHalfEndsWithTheMatchEndDialogAndTheResultCaption) {
    struct Result {
        const char* name;
        int playerGoals, opponentGoals;
        bool win, loss, draw;
    };
    const Result results[] = {
        {"won", 2, 1, true, false, false},
        {"lost", 0, 1, false, true, false},
        {"drawn", 1, 1, false, false, true},
    };
    match().isQuickMatch = true;
    for (const Result& r : results) {
        SCOPED_TRACE(r.name);
        match().IsFirstHalf = false;
        InitGame& half = startLiveHalf();
        match().playerTeamGoals = r.playerGoals;
        match().opponentTeamGoals = r.opponentGoals;
        runToFullTime();

        EXPECT_TRUE(match().ShowMatchEndDialog);
        EXPECT_TRUE(dialogs.matchEndDialog->activeSelf());
        EXPECT_FALSE(dialogs.halfTimeDialog->activeSelf());
        EXPECT_EQ(half.halfTimeDialog.get(), nullptr) << "dropped";
        EXPECT_TRUE(InitGame::halfComplete);
        EXPECT_EQ(dialogs.MatchWinText->activeSelf(), r.win);
        EXPECT_EQ(dialogs.MatchFailedText->activeSelf(), r.loss);
        EXPECT_EQ(dialogs.MatchDrawText->activeSelf(), r.draw);
        removeHalf(half);
    }
}

TEST_F(HalfEndTest, AGoalCountedAfterTheWhistleChangesTheCaption) {
    match().isQuickMatch = true;
    match().IsFirstHalf = false;
    startLiveHalf();
    runToFullTime();
    ASSERT_TRUE(dialogs.MatchDrawText->activeSelf());

    match().playerTeamGoals = 1;
    step();
    EXPECT_TRUE(dialogs.MatchWinText->activeSelf());
    EXPECT_FALSE(dialogs.MatchDrawText->activeSelf());
}

TEST_F(HalfEndTest, TheWhistleAndTheTimeOverSoundSoundOncePerHalf) {
    InitGame& half = startLiveHalf();
    runToFullTime();
    step(90);
    EXPECT_EQ(timesPlayed("pauseWhistle"), 1);
    EXPECT_EQ(timesTimeOverPlayed(), 1);
    ASSERT_FALSE(silent->history().empty());
    const platform::PlayEvent& timeOverEvent = silent->history().back();
    EXPECT_EQ(timeOverEvent.position, half.transform().position());
    removeHalf(half);

    match().IsFirstHalf = false;
    match().isQuickMatch = true;
    startLiveHalf();
    runToFullTime();
    step(90);
    EXPECT_EQ(timesPlayed("pauseWhistle"), 2);
    EXPECT_EQ(timesTimeOverPlayed(), 2);
}

TEST_F(HalfEndTest, WithEffectsOffTheHalfEndsInSilence) {
    step();
    AudioManager::isSFXOn = false;
    startLiveHalf();
    runToFullTime();
    step(10);
    EXPECT_TRUE(dialogs.halfTimeDialog->activeSelf());
    EXPECT_EQ(timesPlayed("pauseWhistle"), 0);
    EXPECT_EQ(timesTimeOverPlayed(), 0);
}

TEST_F(HalfEndTest, PlayRestartedAfterTheWhistleIsStoppedAgain) {
    startLiveHalf();
    runToFullTime();
    match().IsGameReady = true;  // a goal kick's restart, due after the whistle
    match().isTimeActive = true;
    step();
    EXPECT_FALSE(match().IsGameReady);
    EXPECT_FALSE(match().isTimeActive);
}

TEST_F(HalfEndTest, DialogsTheSceneDoesNotHaveAreSkipped) {
    InitGame& half = startLiveHalf();
    engine.destroy(*dialogs.halfTimeDialog);
    step();
    half.matchEndDialog.reset();
    runToFullTime();

    EXPECT_TRUE(match().ShowHalfTimeDialog);
    EXPECT_FALSE(match().IsGameReady);
    EXPECT_FALSE(InitGame::matchcomplete) << "set only when there is a match-end dialog to put away";
    EXPECT_EQ(timesPlayed("pauseWhistle"), 1);
    EXPECT_EQ(timesTimeOverPlayed(), 0);
    EXPECT_EQ(nextRunStore()->getInt("lost", -1), 0);
}

TEST_F(HalfEndTest, LeavingTheSceneStopsTheCrowd) {
    InitGame& half = startLiveHalf();
    ASSERT_TRUE(AudioManager::au->onMatchStart->isPlaying());
    removeHalf(half);
    EXPECT_FALSE(AudioManager::au->onMatchStart->isPlaying());
}
