#include "app/MatchReport.h"
#include "match/GameManager.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

namespace {

using Sighting = app::MatchReport::KeeperSighting;

class MatchReportKeepersTest : public ::testing::Test {
protected:
    MatchReportKeepersTest() {
        match.playerTeamName = "Brazil";
        match.opponentTeamName = "Germany";
        report.startHalf(true);
    }
    ~MatchReportKeepersTest() override { game::GameManager::resetToStartOfRun(); }

    static game::GameManager& freshMatch() {
        game::GameManager::resetToStartOfRun();
        return game::GameManager::shared();
    }

    game::GameManager& match = freshMatch();
    platform::Engine engine;
    app::MatchReport report{engine};
};

}  // namespace

// A ball held over many frames is one save; the goal kick that follows is noted once too,
// both at the match time they happen and for the keeper's own side.
TEST_F(MatchReportKeepersTest, NotesEachSaveAndGoalKickOnceWithItsMatchTime) {
    match.gameTime = 125;
    for (int frame = 0; frame < 3; ++frame) report.watchKeepers(match, {}, {true, false});
    report.watchKeepers(match, {}, {false, false});
    report.watchKeepers(match, {}, {false, true});
    report.watchKeepers(match, {}, {false, true});
    match.gameTime = 610;
    report.watchKeepers(match, {true, false}, {});
    const std::vector<std::string> expected{"02:05  save, Germany", "02:05  goal kick, Germany",
                                            "10:10  save, Brazil"};
    EXPECT_EQ(report.eventLines(), expected);
    using app::MatchStatistics;
    EXPECT_EQ(report.statistics().of(app::Side::Computer, MatchStatistics::Tally::Saves), 1);
    EXPECT_EQ(report.statistics().of(app::Side::Computer, MatchStatistics::Tally::GoalKicks), 1);
    EXPECT_EQ(report.statistics().of(app::Side::Human, MatchStatistics::Tally::Saves), 1);
}

// A new half forgets what the last one's keepers were doing.
TEST_F(MatchReportKeepersTest, ANewHalfStartsWithEmptyHands) {
    report.watchKeepers(match, {true, false}, {});
    report.endHalf(match);
    report.startHalf(false);
    report.watchKeepers(match, {true, false}, {});
    EXPECT_EQ(report.eventLines().back(), "45:00  save, Brazil");
}
