/*
 * Checks the match clock: what the start of a half resets, how fast game seconds pass, and when
 * the half ends. The clock adds to the shared gameTime only while play is live, one game second at
 * a time, and waits matchTimeStep of engine time between two of them. Steps are sixtieths of a
 * second, so the expected values follow from counting frames. The tests that need a running clock
 * use startLiveHalf, while the others place the half and look at its start.
 */
#include "MatchFixture.h"

#include "platform/audio/AudioSource.h"

using game::AudioManager;
using game::MatchClock;

using MatchClockTest = MatchFixture;

TEST_F(MatchClockTest, SceneStartResetsTheHalf) {
    step();  // the manager awakes, as it did in an earlier scene
    AudioManager::playBackgroundMusic();
    // Everything from here to the goals is left over from an earlier match, and the start of the
    // half has to clear it.
    MatchClock::secondHalfOver = true;
    MatchClock::firstHalfOver = true;
    match().gameTime = 900;
    match().playIsLive = true;
    match().computerThrowIn = true;
    match().humanThrowIn = true;
    match().playerTeamGoals = 2;
    match().opponentTeamGoals = 1;
    MatchClock& half = placeHalf(false);
    dialogs.halfTimeDialog->setActive(true);
    dialogs.matchEndDialog->setActive(true);
    step();

    EXPECT_FALSE(MatchClock::secondHalfOver);
    EXPECT_FALSE(MatchClock::firstHalfOver);
    EXPECT_EQ(match().gameTime, 0);
    EXPECT_FALSE(match().playIsLive);
    EXPECT_FALSE(match().computerThrowIn);
    EXPECT_FALSE(match().humanThrowIn);
    EXPECT_EQ(match().playerTeamGoals, 0);
    EXPECT_EQ(match().opponentTeamGoals, 0);
    EXPECT_FALSE(dialogs.halfTimeDialog->activeSelf());
    EXPECT_FALSE(dialogs.matchEndDialog->activeSelf());
    EXPECT_FLOAT_EQ(half.matchTimeStep, 0.1f);
    EXPECT_TRUE(AudioManager::instance->onMatchStart->isPlaying());
    EXPECT_FALSE(AudioManager::instance->backgroundMusic->isPlaying());
    const platform::Vec3 at = half.transform().position();
    EXPECT_NEAR(at.x, -45.39893f, 1e-4f);
    EXPECT_NEAR(at.y, 4.642409f, 1e-4f);
    EXPECT_NEAR(at.z, 14.2863f, 1e-4f);
    const platform::Vec3 angles = half.transform().eulerAngles();
    EXPECT_NEAR(angles.x, 25.6506f, 1e-3f);
    EXPECT_NEAR(angles.y, 0.0f, 1e-3f);
}

TEST_F(MatchClockTest, TheSecondHalfKeepsTheScoreAndFacesTheOtherWay) {
    engine.scenes().add("MatchScene", [this](platform::Engine&) { placeHalf(); });
    engine.loadScene("MatchScene");
    step(2);
    match().playerTeamGoals = 2;
    match().opponentTeamGoals = 1;

    match().isFirstHalf = false;
    engine.loadScene("MatchScene");
    step(2);

    // Unlike the first half, which starts at 0-0, the second carries on from 2-1.
    EXPECT_EQ(match().playerTeamGoals, 2);
    EXPECT_EQ(match().opponentTeamGoals, 1);
    // The half is looked up afresh, as loading the scene again built a new one.
    const MatchClock* half = engine.find("MatchCamera")->getComponent<MatchClock>();
    EXPECT_NEAR(half->transform().eulerAngles().y, 180.0f, 1e-3f);
}

TEST_F(MatchClockTest, TheClockStandsStillUntilPlayIsLive) {
    placeHalf();
    step(20);
    EXPECT_EQ(match().gameTime, 0);
}

TEST_F(MatchClockTest, AQuickHalfGainsOneGameSecondPerFrameOfLivePlay) {
    MatchClock& half = startLiveHalf(true);
    // The step is shorter than a frame of about 0.0167 seconds, yet a frame adds only one game
    // second, so 50 frames give 50.
    EXPECT_FLOAT_EQ(half.matchTimeStep, 0.0025f);
    step(50);
    EXPECT_EQ(match().gameTime, 50);
}

TEST_F(MatchClockTest, ANormalHalfGainsTenGameSecondsPerSecond) {
    startLiveHalf(false);
    // Sixty frames are one second, which holds ten steps of 0.1.
    step(60);
    EXPECT_EQ(match().gameTime, 10);
    engine.step(1.0f);  // a long frame makes up nothing
    EXPECT_EQ(match().gameTime, 11);
}

TEST_F(MatchClockTest, APausedGameFreezesTheClock) {
    startLiveHalf(false);
    step(12);
    ASSERT_EQ(match().gameTime, 2);
    // With the time scale at zero, engine time stands still, so 120 frames bring the next tick no
    // nearer; six more after the pause complete its 0.1 seconds.
    engine.clock().setTimeScale(0);
    step(120);
    EXPECT_EQ(match().gameTime, 2);
    engine.clock().setTimeScale(1);
    step(6);
    EXPECT_EQ(match().gameTime, 3);
}

TEST_F(MatchClockTest, TheFirstLiveFrameAfterAStopMayTickAtOnce) {
    startLiveHalf(false);
    step(6);
    ASSERT_EQ(match().gameTime, 1);
    match().playIsLive = false;  // a goal
    step(30);
    EXPECT_EQ(match().gameTime, 1);

    // The wait for the next tick ran out during the 30 stopped frames, so the first live frame
    // ticks at once. The following tick is a full 0.1 seconds later: five frames bring nothing,
    // the sixth does.
    match().playIsLive = true;
    step();
    EXPECT_EQ(match().gameTime, 2);
    step(5);
    EXPECT_EQ(match().gameTime, 2);
    step();
    EXPECT_EQ(match().gameTime, 3);
}

TEST_F(MatchClockTest, TheHalfRunsThroughFortyFiveMinutesAndEndsOnTheNextSecond) {
    startLiveHalf(true);
    // Starts at 2699 to spare the run. The half ends only above 2700, which is 45 * 60, so the
    // first step reaches the limit with play still live and the second passes it.
    match().gameTime = MatchClock::halfLength - 1;
    step();
    EXPECT_EQ(match().gameTime, 2700);
    EXPECT_TRUE(match().playIsLive);
    EXPECT_FALSE(match().showHalfTimeDialog);
    EXPECT_FALSE(dialogs.halfTimeDialog->activeSelf());

    step();
    EXPECT_EQ(match().gameTime, 2701);
    EXPECT_FALSE(match().playIsLive);
    EXPECT_FALSE(match().periodIsRunning);
    EXPECT_TRUE(match().showHalfTimeDialog);
    EXPECT_TRUE(dialogs.halfTimeDialog->activeSelf());

    step(30);
    EXPECT_EQ(match().gameTime, 2701) << "nothing lowers or raises the clock once the half is over";
}
