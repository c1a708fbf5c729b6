#include "match/GameManager.h"

#include <gtest/gtest.h>

using game::GameManager;

class GameManagerTest : public ::testing::Test {
protected:
    GameManagerTest() { GameManager::resetToStartOfRun(); }
    ~GameManagerTest() override { GameManager::resetToStartOfRun(); }
};

TEST_F(GameManagerTest, TheFirstUseMakesTheMatchStateWithItsDefaults) {
    const GameManager& m = GameManager::SharedObject();
    EXPECT_FALSE(m.ShowHalfTimeDialog);
    EXPECT_FALSE(m.ShowMatchEndDialog);
    EXPECT_EQ(m.GameTime, 0);
    EXPECT_EQ(m.playerTeamName, "PlayerTeam");
    EXPECT_EQ(m.playerTeamShortName, "PTM");
    EXPECT_EQ(m.opponentTeamName, "OpponentTeam");
    EXPECT_EQ(m.opponentTeamShortName, "OTM");
    for (const auto* texture : {&m.cloth, &m.opcloth, &m.playerTeamFlag, &m.opponentTeamFlag, &m.playerTeamTexture,
                                &m.opponentTeamTexture, &m.playerTeamHDTexture, &m.opponentTeamHDTexture})
        EXPECT_EQ(*texture, nullptr);
    EXPECT_EQ(m.playerTeamGoals, 0);
    EXPECT_EQ(m.opponentTeamGoals, 0);
    EXPECT_TRUE(m.IsGameReady);
    EXPECT_TRUE(m.isTimeActive);
    EXPECT_TRUE(m.IsFirstHalf);
    for (bool flag : {m.OpponentMadeFoul, m.PlayerMadeFoul, m.OpponentGotCornerKick, m.PlayerGotCornerKick,
                      m.PlayerMissedGoal, m.OpponentMissedGoal, m.isQuickMatch})
        EXPECT_FALSE(flag);
    EXPECT_EQ(m.foulPosition, platform::Vec3::zero());
    EXPECT_EQ(m.CurrentMatch, 0);
}

TEST_F(GameManagerTest, EveryUseSharesTheOneMatchState) {
    GameManager& first = GameManager::SharedObject();
    first.CurrentMatch = 13;
    first.playerTeamName = "Brazil";

    GameManager& second = GameManager::SharedObject();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.CurrentMatch, 13);
    EXPECT_EQ(second.playerTeamName, "Brazil");
}
