#include "app/DemoRunner.h"
#include "hud_audio/AudioManager.h"
#include "human_team/Player.h"
#include "match/GameManager.h"
#include "match/MatchClock.h"
#include "match/PauseController.h"
#include "match/HumanKickOff.h"
#include "ai_team/ComputerDefender.h"
#include "ai_team/ComputerMidfielder.h"
#include "ai_team/ComputerStriker.h"
#include "platform/store/StoreFixture.h"  // TempFolder

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each match is a run of the game: the statics that live for a run start afresh.
app::DemoRunner::Result playQuickMatch(std::uint64_t seed) {
    game::GameManager::resetToStartOfRun();
    game::MatchClock::resetToStartOfRun();
    game::AudioManager::resetToStartOfRun();
    game::HumanKickOff::resetToStartOfRun();
    game::PauseController::resetToStartOfRun();
    game::Player::resetToStartOfRun();
    game::ComputerStriker::resetToStartOfRun();
    game::ComputerMidfielder::resetToStartOfRun();
    game::ComputerDefender::resetToStartOfRun();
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
    EXPECT_NE(first.report.back().find("final score: Brazil"), std::string::npos);

    app::DemoRunner::Result again = playQuickMatch(3);
    EXPECT_EQ(again.report, first.report);
}
