#include "ai_team/ComputerStriker.h"
#include "app/CupDemoRunner.h"
#include "app/GameSystems.h"
#include "hud_audio/AudioManager.h"
#include "human_team/Player.h"
#include "match/GameManager.h"
#include "match/HumanKickOff.h"
#include "match/MatchClock.h"
#include "match/PauseController.h"
#include "menus/TeamSelection.h"
#include "platform/store/SettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

// A cup left before its final, taken up again after the game is started anew: the pilot goes
// through the menus to "OnGoingCup" as a player would, the final is played, and the cup ends
// with its closing message and is no longer pending.
TEST(CupDemo, TakesUpAStoredCupThroughTheMenusAndPlaysItToItsEnd) {
    app::resetGameToStartOfRun();
    TempFolder folder;
    {
        platform::SettingsStore stored(folder.path());
        const int opponents[] = {1, 2, 3, 4, 9, 17, 30};
        for (int slot = 1; slot <= 7; ++slot) {
            const std::string prefix = "match" + std::to_string(slot);
            stored.setInt(prefix + "TeamIndex", opponents[slot - 1]);
            stored.setInt(prefix + "score1", slot < 7 ? 2 : -1);
            stored.setInt(prefix + "score2", slot < 7 ? 1 : -1);
        }
        stored.setInt("playerTeamIndex", 0);
        stored.setInt("matchNumber", 7);
        stored.setInt("HasPendingCup", 1);
        ASSERT_TRUE(stored.save());
    }
    app::AppOptions options;
    options.dataDir = folder.path().string();
    options.quickHalf = true;
    options.demo = options.cup = true;
    options.seed = 2;
    app::CupDemoRunner::Result result = app::CupDemoRunner(options).play();
    game::AudioManager::resetToStartOfRun();

    ASSERT_TRUE(result.finished) << result.report.back();
    EXPECT_EQ(result.matches, 1);
    EXPECT_EQ(result.report.front(), "match 1: Brazil v Iran") << "the stored teams of the final";
    EXPECT_NE(result.report.back().find("International Cup."), std::string::npos) << result.report.back();
    platform::SettingsStore store(folder.path());
    EXPECT_EQ(store.getInt("HasPendingCup"), 0);
    EXPECT_GE(store.getInt("match7score1"), 0);
}
