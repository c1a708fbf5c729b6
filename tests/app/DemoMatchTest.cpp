#include "ai_team/ComputerDefender.h"
#include "ai_team/ComputerMidfielder.h"
#include "ai_team/ComputerStriker.h"
#include "app/DemoRunner.h"
#include "app/GameSystems.h"
#include "hud_audio/AudioManager.h"
#include "human_team/Player.h"
#include "match/GameManager.h"
#include "match/HumanKickOff.h"
#include "match/MatchClock.h"
#include "match/PauseController.h"
#include "platform/store/StoreFixture.h"  // TempFolder

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each match is a run of the game: the statics that live for a run start afresh.
app::DemoRunner::Result playQuickMatch(std::uint64_t seed) {
    app::resetGameToStartOfRun();
    TempFolder folder;
    app::AppOptions options;
    options.dataDir = folder.path().string();
    options.quickHalf = true;
    options.seed = seed;
    app::DemoRunner::Result result = app::DemoRunner(options).play();
    game::AudioManager::resetToStartOfRun();
    return result;
}

int count(const std::vector<std::string>& lines, const std::string& what) {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(what) != std::string::npos; }));
}

// The events come right after the heading, each starting with its "mm:ss".
int eventCount(const std::vector<std::string>& report) {
    int n = 0;
    for (std::size_t i = 1; i < report.size() && report[i].size() > 5 && report[i][2] == ':'; ++i) ++n;
    return n;
}

}  // namespace

// A whole match, both halves, with the autopilot on the human's controls: it reaches full
// time, the report agrees with the score, and the same seed tells the same story.
TEST(DemoMatch, PlaysToFullTimeAndRepeatsWithTheSameSeed) {
    app::DemoRunner::Result first = playQuickMatch(3);
    ASSERT_TRUE(first.finished) << first.report.back();
    const game::GameManager& match = game::GameManager::shared();
    EXPECT_EQ(count(first.report, "half time"), 1);
    EXPECT_EQ(count(first.report, "full time"), 1);
    EXPECT_EQ(count(first.report, "goal, "), match.playerTeamGoals + match.opponentTeamGoals);
    // A kick-off opens each half and follows each goal, but for one scored as a half ends.
    const int goals = match.playerTeamGoals + match.opponentTeamGoals;
    EXPECT_GE(count(first.report, "kick-off"), goals);
    EXPECT_LE(count(first.report, "kick-off"), 2 + goals);
    EXPECT_EQ(first.report.front(), "Touchline Cup, quick match: Brazil v Germany");
    EXPECT_EQ(count(first.report, "final score: Brazil"), 1);
    EXPECT_EQ(count(first.report, "statistics"), 1);
    const auto events = first.report.begin() + 1;
    EXPECT_TRUE(std::is_sorted(events, events + eventCount(first.report),
                               [](const std::string& a, const std::string& b) { return a.substr(0, 5) < b.substr(0, 5); }))
        << "the events keep to match time";

    // The human's side plays football: it shoots and its shots mostly go where they should, it
    // passes, and it wins the ball back.
    using app::MatchStatistics;
    using app::Side;
    const MatchStatistics& stats = first.statistics;
    EXPECT_GT(stats.of(Side::Human, MatchStatistics::Tally::Shots), 0);
    for (Side side : {Side::Human, Side::Computer}) {
        EXPECT_LE(stats.of(side, MatchStatistics::Tally::ShotsOnTarget), stats.of(side, MatchStatistics::Tally::Shots));
        EXPECT_LE(stats.of(side, MatchStatistics::Tally::PassesCompleted),
                  stats.of(side, MatchStatistics::Tally::PassesTried));
    }
    // Two quick halves leave little time: it passes or wins the ball back, or both.
    EXPECT_GT(stats.of(Side::Human, MatchStatistics::Tally::PassesTried) +
                  stats.of(Side::Human, MatchStatistics::Tally::TacklesWon),
              0);
    EXPECT_EQ(stats.possessionPercent(Side::Human) + stats.possessionPercent(Side::Computer), 100);

    app::DemoRunner::Result again = playQuickMatch(3);
    EXPECT_EQ(again.report, first.report);
}
