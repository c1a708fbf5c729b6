/*
 * Checks the values a new match state starts with and that each call to GameManager::shared()
 * gives the same object. One test reads the defaults, the other writes through one reference and
 * reads through a second.
 */
#include "match/GameManager.h"

#include <gtest/gtest.h>

using game::GameManager;

// The state outlives a single test, so it is reset on both sides: before, so that the defaults can
// be checked, and after, so that an opponent index of 13 does not reach a later test.
class GameManagerTest : public ::testing::Test {
protected:
    GameManagerTest() { GameManager::resetToStartOfRun(); }
    ~GameManagerTest() override { GameManager::resetToStartOfRun(); }
};

TEST_F(GameManagerTest, TheFirstUseMakesTheMatchStateWithItsDefaults) {
    const GameManager& m = GameManager::shared();
    EXPECT_FALSE(m.showHalfTimeDialog);
    EXPECT_FALSE(m.showMatchEndDialog);
    EXPECT_EQ(m.gameTime, 0);
    EXPECT_EQ(m.playerTeamName, "PlayerTeam");
    EXPECT_EQ(m.playerTeamShortName, "PTM");
    EXPECT_EQ(m.opponentTeamName, "OpponentTeam");
    EXPECT_EQ(m.opponentTeamShortName, "OTM");
    // No picture is set until a team is chosen, so code that reads these must expect null.
    for (const auto* texture : {&m.playerKit, &m.opponentKit, &m.playerTeamFlag, &m.opponentTeamFlag, &m.playerTeamNamePicture,
                                &m.opponentTeamNamePicture, &m.playerCloseUpKit, &m.opponentCloseUpKit})
        EXPECT_EQ(*texture, nullptr);
    EXPECT_EQ(m.playerTeamGoals, 0);
    EXPECT_EQ(m.opponentTeamGoals, 0);
    EXPECT_TRUE(m.playIsLive);
    EXPECT_TRUE(m.periodIsRunning);
    EXPECT_TRUE(m.isFirstHalf);
    for (bool flag : {m.humanThrowIn, m.computerThrowIn, m.computerCorner, m.humanCorner,
                      m.humanMissedGoal, m.computerMissedGoal, m.isQuickMatch})
        EXPECT_FALSE(flag);
    EXPECT_EQ(m.setPieceSpot, platform::Vec3::zero());
    EXPECT_EQ(m.cupOpponentIndex, 0);
}

TEST_F(GameManagerTest, EveryUseSharesTheOneMatchState) {
    GameManager& first = GameManager::shared();
    first.cupOpponentIndex = 13;
    first.playerTeamName = "Brazil";

    GameManager& second = GameManager::shared();
    // The addresses are compared as well, since a copy would pass the two value checks below.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.cupOpponentIndex, 13);
    EXPECT_EQ(second.playerTeamName, "Brazil");
}
