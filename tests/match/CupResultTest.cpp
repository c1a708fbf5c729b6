/*
 * Plays the second half of cup matches to full time and checks what is stored afterwards: both
 * scores under the opponent's slot, the number of the next match, a closing message and the lost
 * mark. The constructor stores the seven fixtures and registers empty scenes, so a change of scene
 * can be seen by name alone. playCupMatchEnd then sets up the match state, starts the half, enters
 * the goals and runs out the clock. The last tests cover an unknown opponent, a late goal, a quick
 * match and a missing fixture.
 */
#include "MatchFixture.h"

#include "match/CupResult.h"

#include <string>

using game::CupResult;

class CupResultTest : public MatchFixture {
protected:
    // The cup's seven fixtures, by the opponent's team index.
    static constexpr int fixtures[CupResult::slotCount] = {5, 13, 20, 2, 27, 9, 30};

    CupResultTest() {
        engine.scenes().add("FinalCelebration", [](platform::Engine&) {});
        engine.scenes().add("MatchesScene", [](platform::Engine&) {});
        store.setInt("lost", 0);  // as the first half left it
        for (int slot = 1; slot <= CupResult::slotCount; ++slot)
            store.setInt("match" + std::to_string(slot) + "TeamIndex", fixtures[slot - 1]);
    }

    // The second half of the cup match against that team, played to its end.
    void playCupMatchEnd(int opponentTeamIndex, int matchNumber, int playerGoals, int opponentGoals) {
        store.setInt("matchNumber", matchNumber);
        match().isQuickMatch = false;
        match().isFirstHalf = false;
        match().cupOpponentIndex = opponentTeamIndex;
        startLiveHalf();
        // The goals go in once the half has started and before full time, because the result is
        // worked out from them when the half ends.
        match().playerTeamGoals = playerGoals;
        match().opponentTeamGoals = opponentGoals;
        runToFullTime();
    }

    // Builds the stored name of one slot's value: key(3, "score1") gives "match3score1".
    static std::string key(int slot, const char* field) { return "match" + std::to_string(slot) + field; }
};

TEST_F(CupResultTest, TheEndOfACupMatchRecordsItAndMovesTheCupOn) {
    struct Case {
        const char* name;
        int slot, playerGoals, opponentGoals;
        int matchNumber;
        const char* message;
        int lost;
        bool endsCup;
    };
    // Slots 1 to 3 move the cup on whatever the score, so a 0-2 loss in slot 2 still leads to
    // match 3. From slot 4 only a win does: a 1-1 draw there leaves the number at 4 and ends the
    // cup. A win in slot 7 stores 8, one past the last fixture.
    const Case cases[] = {
        {"a loss in a group match", 2, 0, 2, 3, "", 0, false},
        {"a loss in the last group match", 3, 1, 3, 4, "", 0, false},
        {"a draw in a group match", 1, 1, 1, 2, "", 0, false},
        {"a win in a knock-out match", 4, 2, 1, 5, "", 0, false},
        {"a win in the fifth match", 5, 1, 0, 6, "", 0, false},
        {"a win in the sixth match", 6, 3, 2, 7, "", 0, false},
        {"a draw in a knock-out match", 4, 1, 1, 4, CupResult::lostMessage, 1, true},
        {"a loss in the final", 7, 0, 1, 7, CupResult::lostMessage, 1, true},
        {"a win in the final", 7, 3, 0, 8, CupResult::wonMessage, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playCupMatchEnd(fixtures[c.slot - 1], c.slot, c.playerGoals, c.opponentGoals);

        auto saved = nextRunStore();
        // The default of -1 tells a score that was never written from a real score of 0.
        EXPECT_EQ(saved->getInt(key(c.slot, "score1"), -1), c.playerGoals);
        EXPECT_EQ(saved->getInt(key(c.slot, "score2"), -1), c.opponentGoals);
        EXPECT_EQ(saved->getInt("matchNumber"), c.matchNumber);
        EXPECT_EQ(saved->getString("message"), c.message);
        EXPECT_EQ(saved->getInt("lost", -1), c.lost);
        EXPECT_EQ(engine.currentSceneName() == "FinalCelebration", c.endsCup);

        // The next case is another cup, played in a scene of its own.
        store.deleteKey("message");
        // Without this clean-up and the scene load, the draw in slot 4 would leave its message,
        // its lost mark and the celebration scene behind, and the lost final after it would pass
        // on those leftovers.
        store.setInt("lost", 0);
        engine.loadScene("MatchesScene");
        step();
    }
}

TEST_F(CupResultTest, AnOpponentWithNoFixtureIsRecordedInTheFirstSlot) {
    // Team 31 is in none of the seven fixtures, so the 2-2 lands in slot 1.
    playCupMatchEnd(31, 1, 2, 2);
    auto saved = nextRunStore();
    EXPECT_EQ(saved->getInt(key(1, "score1"), -1), 2);
    EXPECT_EQ(saved->getInt(key(1, "score2"), -1), 2);
    EXPECT_EQ(saved->getInt("matchNumber"), 2);
}

TEST_F(CupResultTest, AGoalCountedAfterTheWhistleIsRecordedToo) {
    playCupMatchEnd(13, 2, 0, 1);
    // The late goals turn the stored 0-1 into 2-1, yet the match number stays at 3: recording
    // again must not move the cup on a second time.
    match().playerTeamGoals = 2;
    step();
    auto saved = nextRunStore();
    EXPECT_EQ(saved->getInt(key(2, "score1"), -1), 2);
    EXPECT_EQ(saved->getInt(key(2, "score2"), -1), 1);
    EXPECT_EQ(saved->getInt("matchNumber"), 3);
}

TEST_F(CupResultTest, AQuickMatchOnlyMarksTheHalfTime) {
    // With the fixtures gone, the store is as it would be if no cup had been drawn.
    for (int slot = 1; slot <= CupResult::slotCount; ++slot) store.deleteKey(key(slot, "TeamIndex"));
    match().isQuickMatch = true;
    game::MatchClock& firstHalf = startLiveHalf();
    runToFullTime();
    removeHalf(firstHalf);
    match().isFirstHalf = false;
    startLiveHalf();
    match().playerTeamGoals = 1;
    runToFullTime();
    step(5);

    auto saved = nextRunStore();
    EXPECT_EQ(saved->getInt("lost", -1), 0);
    EXPECT_FALSE(saved->hasKey("matchNumber"));
    EXPECT_FALSE(saved->hasKey("message"));
    for (int slot = 1; slot <= CupResult::slotCount; ++slot) {
        EXPECT_FALSE(saved->hasKey(key(slot, "score1")));
        EXPECT_FALSE(saved->hasKey(key(slot, "score2")));
    }
}

TEST_F(CupResultTest, AFixtureNeverStoredMatchesNoTeam) {
    // Slot 2 has no team stored and the opponent is team 0, so a missing value read as 0 would
    // wrongly match slot 2 before the search got to slot 5.
    store.deleteKey(key(2, "TeamIndex"));
    store.setInt(key(5, "TeamIndex"), 0);
    playCupMatchEnd(0, 5, 1, 0);
    auto saved = nextRunStore();
    EXPECT_FALSE(saved->hasKey(key(2, "score1")));
    EXPECT_EQ(saved->getInt(key(5, "score1"), -1), 1);
    EXPECT_EQ(saved->getInt("matchNumber"), 6);
}
