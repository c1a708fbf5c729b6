/*
 * Runs halves to full time and checks what the end brings: play stopped, controls taken away, the
 * right dialog and caption, the sounds, the crowd silenced and one advert. Each test sets the kind
 * of match and half first, then starts the half, then enters goals, because the start of a half
 * reads the former and the end reads the latter. The end-of-half work goes on in the frames after
 * the whistle, so several tests step further to tell what is repeated from what happens once. A
 * test that plays two halves removes the first before it starts the second.
 */
#include "MatchFixture.h"

#include "match/AdvertService.h"
#include "match/MatchScoreDisplay.h"
#include "match/PlayerControls.h"

#include "platform/audio/AudioSource.h"

using game::AudioManager;
using game::MatchClock;

using HalfEndTest = MatchFixture;

TEST_F(HalfEndTest, TheFirstHalfEndsWithTheHalfTimeDialog) {
    MatchClock& half = startLiveHalf();
    EXPECT_FALSE(game::PlayerControls::noControls) << "a half's scene gives the human control";
    // The roar is set going so that the later check that it has stopped has something to prove.
    AudioManager::playGoalRoar();
    runToFullTime();

    EXPECT_TRUE(game::PlayerControls::noControls) << "and the end of the half takes it away";
    EXPECT_TRUE(match().showHalfTimeDialog);
    EXPECT_FALSE(match().showMatchEndDialog);
    EXPECT_TRUE(dialogs.halfTimeDialog->activeSelf());
    EXPECT_FALSE(dialogs.matchEndDialog->activeSelf());
    // The half lets go of the dialog it does not need; the dialog object itself still exists,
    // hidden, as the line above shows.
    EXPECT_EQ(half.matchEndDialog.get(), nullptr) << "dropped";
    EXPECT_TRUE(MatchClock::firstHalfOver);
    EXPECT_FALSE(MatchClock::secondHalfOver);
    EXPECT_FALSE(AudioManager::instance->onMatchStart->isPlaying());
    EXPECT_FALSE(AudioManager::instance->onGoal->isPlaying());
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
    // A quick match keeps the cup's records and its change of scene out of these results.
    match().isQuickMatch = true;
    for (const Result& r : results) {
        SCOPED_TRACE(r.name);
        match().isFirstHalf = false;
        MatchClock& half = startLiveHalf();
        match().playerTeamGoals = r.playerGoals;
        match().opponentTeamGoals = r.opponentGoals;
        runToFullTime();

        EXPECT_TRUE(match().showMatchEndDialog);
        EXPECT_TRUE(dialogs.matchEndDialog->activeSelf());
        EXPECT_FALSE(dialogs.halfTimeDialog->activeSelf());
        EXPECT_EQ(half.halfTimeDialog.get(), nullptr) << "dropped";
        EXPECT_TRUE(MatchClock::secondHalfOver);
        // All three captions are checked each time, because the same objects serve every round and
        // the caption of the round before must be gone.
        EXPECT_EQ(dialogs.winCaption->activeSelf(), r.win);
        EXPECT_EQ(dialogs.lossCaption->activeSelf(), r.loss);
        EXPECT_EQ(dialogs.drawCaption->activeSelf(), r.draw);
        removeHalf(half);
    }
}

TEST_F(HalfEndTest, AGoalCountedAfterTheWhistleChangesTheCaption) {
    match().isQuickMatch = true;
    match().isFirstHalf = false;
    startLiveHalf();
    runToFullTime();
    ASSERT_TRUE(dialogs.drawCaption->activeSelf());

    // The score was 0-0 at the whistle, hence the draw; at 1-0 the very next frame has to swap the
    // captions.
    match().playerTeamGoals = 1;
    step();
    EXPECT_TRUE(dialogs.winCaption->activeSelf());
    EXPECT_FALSE(dialogs.drawCaption->activeSelf());
}

TEST_F(HalfEndTest, TheWhistleAndTheTimeOverSoundSoundOncePerHalf) {
    MatchClock& half = startLiveHalf();
    runToFullTime();
    // Ninety more frames of end-of-half work must add no second whistle and no second time-over
    // sound.
    step(90);
    EXPECT_EQ(timesPlayed("pauseWhistle"), 1);
    EXPECT_EQ(timesTimeOverPlayed(), 1);
    // Calling back() on an empty history is undefined, so the test stops here if nothing was
    // played.
    ASSERT_FALSE(silent->history().empty());
    const platform::PlayEvent& timeOverEvent = silent->history().back();
    EXPECT_EQ(timeOverEvent.position, half.transform().position());
    removeHalf(half);

    match().isFirstHalf = false;
    match().isQuickMatch = true;
    startLiveHalf();
    runToFullTime();
    step(90);
    // The counts run on from the first half: one each from before plus one each now. A new half
    // must therefore be able to sound again.
    EXPECT_EQ(timesPlayed("pauseWhistle"), 2);
    EXPECT_EQ(timesTimeOverPlayed(), 2);
}

TEST_F(HalfEndTest, WithEffectsOffTheHalfEndsInSilence) {
    // One frame lets the audio manager awake before the effects are switched off.
    step();
    AudioManager::isSoundEffectsOn = false;
    startLiveHalf();
    runToFullTime();
    step(10);
    // The open dialog shows that the half did end, so the zero counts below are not just a half
    // still running.
    EXPECT_TRUE(dialogs.halfTimeDialog->activeSelf());
    EXPECT_EQ(timesPlayed("pauseWhistle"), 0);
    EXPECT_EQ(timesTimeOverPlayed(), 0);
}

TEST_F(HalfEndTest, PlayRestartedAfterTheWhistleIsStoppedAgain) {
    startLiveHalf();
    runToFullTime();
    match().playIsLive = true;  // a goal kick's restart, due after the whistle
    match().periodIsRunning = true;
    step();
    EXPECT_FALSE(match().playIsLive);
    EXPECT_FALSE(match().periodIsRunning);
}

TEST_F(HalfEndTest, DialogsTheSceneDoesNotHaveAreSkipped) {
    MatchClock& half = startLiveHalf();
    engine.destroy(*dialogs.halfTimeDialog);
    step();
    // The two dialogs go missing in different ways: one object is destroyed, while for the other
    // only the half's reference is cleared.
    half.matchEndDialog.reset();
    runToFullTime();

    EXPECT_TRUE(match().showHalfTimeDialog);
    EXPECT_FALSE(match().playIsLive);
    EXPECT_FALSE(MatchClock::firstHalfOver) << "set only when there is a match-end dialog to put away";
    // The whistle, the stop of play and the stored mark do not depend on the dialogs, but the
    // time-over sound does not play here.
    EXPECT_EQ(timesPlayed("pauseWhistle"), 1);
    EXPECT_EQ(timesTimeOverPlayed(), 0);
    EXPECT_EQ(nextRunStore()->getInt("lost", -1), 0);
}

TEST_F(HalfEndTest, LeavingTheSceneStopsTheCrowd) {
    MatchClock& half = startLiveHalf();
    ASSERT_TRUE(AudioManager::instance->onMatchStart->isPlaying());
    removeHalf(half);
    EXPECT_FALSE(AudioManager::instance->onMatchStart->isPlaying());
}

namespace {
// Stands in for the score panels, which the half reaches through its buttonActions pointer.
struct CountingDisplay : game::MatchScoreDisplay {
    int refreshes = 0;
    void refreshTeamsAndScore() override { ++refreshes; }
};

struct CountingAdverts : game::AdvertService {
    // Registers itself as the current advert service for its own lifetime; the destructor clears
    // the entry so that no pointer to a dead local object stays behind.
    CountingAdverts() { setCurrent(this); }
    ~CountingAdverts() override { setCurrent(nullptr); }
    void showVideoOrInterstitial() override { ++videos; }
    void showBannerAtTopCenter() override { ++topBanners; }
    void showBannerAtBottomCenter() override {}
    void hideBanner() override {}
    void showExitAdvertAndQuit() override {}
    bool coversTheGame() const override { return false; }
    int videos = 0;
    int topBanners = 0;
};
}  // namespace

// The end-of-half step runs every frame: the panels are refreshed each time, the advert only
// once per half.
TEST_F(HalfEndTest, TheEndOfAHalfRefreshesTheTeamsAndScoreAndShowsOneAdvert) {
    CountingDisplay display;
    CountingAdverts adverts;
    MatchClock& half = startLiveHalf();
    half.buttonActions = &display;
    runToFullTime();
    step(10);
    // Only a lower bound, since running to full time may itself have refreshed the panels before
    // the ten counted frames; the adverts below must match exactly.
    EXPECT_GE(display.refreshes, 10);
    EXPECT_EQ(adverts.videos, 1);
    EXPECT_EQ(adverts.topBanners, 1);
}
