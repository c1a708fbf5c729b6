/*
 * Checks the two clock texts of the score bar: the name of the half and the match time. Both
 * labels hang under one canvas and read the same match, so each test writes fields of that match,
 * steps the engine and reads the texts back. The formatting of seconds is checked on its own,
 * without an engine.
 */
#include "ScoreBarFixture.h"

#include "hud_audio/HalfLabel.h"
#include "hud_audio/MatchTimeLabel.h"
#include "platform/gui/UiCanvas.h"
#include "platform/gui/UiText.h"

using game::MatchTimeLabel;

TEST(MatchTimeFormat, MinutesTakeTwoDigitsAtLeastAndSecondsAlwaysTwo) {
    // The rows sit on both sides of each carry: 59 to 60 fills the first minute, 599 to 600 the
    // tens of minutes, and 6000 seconds are 100 minutes, which widen the text instead of wrapping.
    const struct {
        std::int32_t seconds;
        const char* shown;
    } cases[] = {{0, "00:00"},    {9, "00:09"},    {59, "00:59"},   {60, "01:00"},
                 {75, "01:15"},   {599, "09:59"},  {600, "10:00"},  {2700, "45:00"},
                 {2701, "45:01"}, {6000, "100:00"}};
    for (const auto& c : cases) EXPECT_EQ(MatchTimeLabel::format(c.seconds), c.shown) << c.seconds;
}

class ClockLabelsTest : public ScoreBarFixture {
protected:
    ClockLabelsTest() {
        canvas.addComponent<platform::UiCanvas>();
        half.matchState = &match;
        time.matchState = &match;
    }
    // Members are built in this order: the canvas comes first because both labels' objects take it
    // as parent.
    platform::GameObject& canvas = object("Canvas");
    platform::GameObject& halfObject = object("HalfLabel", &canvas);
    platform::UiText& halfText = halfObject.addComponent<platform::UiText>();
    game::HalfLabel& half = halfObject.addComponent<game::HalfLabel>();
    platform::GameObject& timeObject = object("TimeLabel", &canvas);
    platform::UiText& timeText = timeObject.addComponent<platform::UiText>();
    MatchTimeLabel& time = timeObject.addComponent<MatchTimeLabel>();
};

TEST_F(ClockLabelsTest, TheHalfLabelNamesTheHalf) {
    step();
    EXPECT_EQ(halfText.text(), "1st Half");
    match.firstHalf = false;
    step();
    EXPECT_EQ(halfText.text(), "2nd Half");
}

TEST_F(ClockLabelsTest, TheTimeShowsFromTheStartOfTheHalfThoughPlayIsNotLiveYet) {
    match.time = 75;
    step();
    EXPECT_EQ(timeText.text(), "01:15");
}

TEST_F(ClockLabelsTest, TheTimeHoldsStillWhilePlayIsStoppedAndCatchesUpWhenItIsLive) {
    match.live = true;
    match.time = 59;
    step();
    EXPECT_EQ(timeText.text(), "00:59");
    match.live = false;  // a goal, say, while the clock had moved on
    match.time = 61;
    // Three frames, so that a time refreshed late would show as well.
    step(3);
    EXPECT_EQ(timeText.text(), "00:59");
    match.live = true;
    step();
    EXPECT_EQ(timeText.text(), "01:01");
}
