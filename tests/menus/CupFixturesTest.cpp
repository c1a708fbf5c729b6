/*
 * Checks the cup from its draw to its end: the random draw, the score labels, the fixture screen
 * that draws a new cup or takes up a pending one, and the final message. The draw and the score
 * formatting need no engine. The screen tests prepare the team selection or the store first, since
 * the fixtures work from them when they start, and then look at the rows, the match state and the
 * store. Slots in store keys count from 1, while the arrays count from 0.
 */
#include "MenusFixture.h"

#include "menus/CupFixtures.h"
#include "menus/CurrentScore.h"
#include "menus/FinalMessage.h"
#include "menus/FixtureScore.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiText.h"
#include "platform/render/Texture.h"

#include <set>

using game::CupFixtures;
using game::SceneNames;

struct DrawCase {
    int human;
    std::array<int, 3> group;
    int pairedFirst;
    int halfFirst;
};

TEST(CupDraw, GroupMatesThenThePairedGroupThenTheHalfThenAnyoneAllDifferentAndUniform) {
    // Groups are runs of four teams: 5 belongs to 4 to 7, so its first three opponents are 4, 6
    // and 7. The fourth then comes from 0 to 3 and the fifth from the half 0 to 15; for 20 these
    // are 16 to 19 and 16 to 31.
    const DrawCase cases[] = {{0, {1, 2, 3}, 4, 0}, {5, {4, 6, 7}, 0, 0}, {20, {21, 22, 23}, 16, 16}};
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.human);
        // The fixed seed repeats the same draws on each run, so the counts of teams seen cannot
        // fail now and then.
        platform::Random random(42);
        std::set<int> fourth, fifth, sixth;
        for (int draw = 0; draw < 2000; ++draw) {
            const CupFixtures::Slots slots = CupFixtures::drawCup(c.human, random);
            EXPECT_EQ((std::array<int, 3>{slots[0], slots[1], slots[2]}), c.group);
            EXPECT_GE(slots[3], c.pairedFirst);
            EXPECT_LE(slots[3], c.pairedFirst + 3);
            EXPECT_GE(slots[4], c.halfFirst);
            EXPECT_LE(slots[4], c.halfFirst + 15);
            std::set<int> all(slots.begin(), slots.end());
            all.insert(c.human);
            EXPECT_EQ(all.size(), 8u);
            fourth.insert(slots[3]);
            fifth.insert(slots[4]);
            sixth.insert(slots[5]);
        }
        // Every team the ranges allow comes up.
        EXPECT_EQ(fourth.size(), 4u);
        // The human's own group is left out: 16 teams less 4 is 12, and 32 less 4 is 28. A paired
        // team drawn fourth is barred only for that draw, so it still counts over many.
        EXPECT_EQ(fifth.size(), 16u - 4u);
        EXPECT_EQ(sixth.size(), 32u - 4u);
    }
}

TEST(CupScores, AreShownWithTwoDigitsWhereTheFixturesSayAndAsTheyAreForTheHuman) {
    EXPECT_EQ(game::FixtureScore::formatted(3, 0), "03 - 00");
    EXPECT_EQ(game::FixtureScore::formatted(12, 3), "12 - 03");
    game::CurrentScore both;
    EXPECT_EQ(both.formatted(2, 1), "2 - 01");
    EXPECT_EQ(both.formatted(10, 10), "10 - 10");
    EXPECT_EQ(both.formatted(0, 0), "0 - 00");
    game::CurrentScore opponentOnly;
    opponentOnly.ourTeamScore = false;
    EXPECT_EQ(opponentOnly.formatted(2, 1), "1");
}

// The fixture screen with seven rows and 32 teams of flags and kits.
class CupFixturesTest : public MenusFixture {
protected:
    // Set the store and the selection before calling this. The rows and pictures are filled in
    // before the step, which starts the component.
    CupFixtures& enterFixtures() {
        enter(SceneNames::matches);
        auto& fixtures = engine.createObject("Fixtures").addComponent<CupFixtures>();
        for (int team = 0; team < 32; ++team) {
            auto texture = std::make_shared<platform::Texture>("team " + std::to_string(team), 3, 2);
            fixtures.flags.push_back({texture});
            fixtures.kits.push_back(texture);
            fixtures.closeUpKits.push_back(texture);
        }
        for (std::size_t i = 0; i < CupFixtures::slotCount; ++i) {
            platform::GameObject& row = engine.createObject("Row" + std::to_string(i + 1));
            fixtures.rows[i] = row;
            fixtures.rowFlags[i] = &engine.createObject("Flag", &row.transform()).addComponent<platform::UiImage>();
        }
        step();
        return fixtures;
    }
    int rowsShown() const {
        int n = 0;
        for (int slot = 1; slot <= CupFixtures::slotCount; ++slot) n += shown(("Row" + std::to_string(slot)).c_str());
        return n;
    }
};

TEST_F(CupFixturesTest, ANewCupIsDrawnAndStoredAndHandsTheFirstOpponentOverInItsKit) {
    game::TeamSelection::humanTeamIndex = 5;
    CupFixtures& fixtures = enterFixtures();
    EXPECT_EQ(store.getInt("HasPendingCup"), 1);
    EXPECT_EQ(store.getInt("playerTeamIndex"), 5);
    EXPECT_EQ(store.getInt("matchNumber"), 1);
    EXPECT_EQ(store.getInt("match1TeamIndex"), 4);
    EXPECT_EQ(store.getInt("match7score2"), -1);
    // Team 5 is in the second group of four, hence B.
    EXPECT_EQ(fixtures.teamGroup, "B");
    EXPECT_EQ(rowsShown(), 3);
    EXPECT_EQ(fixtures.rowFlags[0]->sprite(), fixtures.flags[4]);
    EXPECT_EQ(match().cupOpponentIndex, 4);
    EXPECT_EQ(game::TeamSelection::opponentTeamIndex, 4);
    // A cup never passes the opponent screen: the fixtures dress the opponent.
    EXPECT_EQ(match().opponentKit, fixtures.kits[4]);
    EXPECT_EQ(match().opponentCloseUpKit, fixtures.closeUpKits[4]);
    EXPECT_EQ(match().playerKit, fixtures.kits[5]);
}

TEST_F(CupFixturesTest, APendingCupShowsTheRowsReachedAndTheNextOpponent) {
    const int teams[] = {9, 10, 11, 14, 2, 30, 20};
    for (int slot = 1; slot <= 7; ++slot) store.setInt(CupFixtures::slotKey(slot, "TeamIndex"), teams[slot - 1]);
    store.setInt("playerTeamIndex", 8);
    // Each tuple holds the match number, the rows shown and the opponent. The rows follow the
    // number but stay between 3 and 7: match 1 shows 3, match 4 shows 4 and number 8 shows 7. Slot
    // 4 holds team 14, so match 4 is against 14.
    for (auto [matchNumber, rows, opponent] : {std::tuple{4, 4, 14}, {1, 3, 9}, {7, 7, 20}, {8, 7, 1}}) {
        SCOPED_TRACE(matchNumber);
        setPendingCup(true, matchNumber);
        enterFixtures();
        EXPECT_EQ(rowsShown(), rows);
        EXPECT_EQ(match().cupOpponentIndex, opponent);
        EXPECT_EQ(game::TeamSelection::humanTeamIndex, 8);
        EXPECT_TRUE(match().isFirstHalf);
    }
}

TEST_F(CupFixturesTest, ACupIsKeptAcrossARestartOfTheGame) {
    game::TeamSelection::humanTeamIndex = 20;
    enterFixtures();
    const int opponents = store.getInt("match5TeamIndex");
    enter(SceneNames::kickOff);
    // KickOff saves the store, so the cup is read back only after it.
    actions->perform("KickOff");

    auto nextRun = nextRunStore();
    EXPECT_TRUE(CupFixtures::hasPendingCup(*nextRun));
    EXPECT_EQ(nextRun->getInt("match5TeamIndex"), opponents);
    EXPECT_EQ(nextRun->getInt("playerTeamIndex"), 20);
}

TEST_F(CupFixturesTest, AFixtureScoreShowsOnlyOnceTheMatchIsPlayed) {
    enter(SceneNames::matches);
    store.setInt("match2score1", 3);
    store.setInt("match2score2", 0);
    store.setInt("match3score1", -1);
    for (int slot : {2, 3}) {
        platform::GameObject& object = engine.createObject("Score" + std::to_string(slot));
        auto& label = object.addComponent<game::FixtureScore>();
        label.slot = slot;
        label.text = &object.addComponent<platform::UiText>();
    }
    step(2);
    ASSERT_NE(engine.find("Score2"), nullptr);
    EXPECT_EQ(engine.find("Score2")->getComponent<platform::UiText>()->text(), "03 - 00");
    // A first score of -1 marks the match as unplayed, so its label can no longer be found,
    // instead of showing a score.
    EXPECT_EQ(engine.find("Score3"), nullptr);
}

TEST_F(CupFixturesTest, TheFinalCelebrationEndsTheCupAndShowsItsMessage) {
    setPendingCup(true, 5);
    store.setString("message", "Sorry!\nYou loose the International Cup.");
    enter(SceneNames::finalCelebration);
    auto& message = engine.createObject("Message").addComponent<game::FinalMessage>();
    auto& first = engine.createObject("Line1").addComponent<platform::UiText>();
    auto& second = engine.createObject("Line2").addComponent<platform::UiText>();
    message.lines = {&first, &second};
    step();
    EXPECT_FALSE(CupFixtures::hasPendingCup(*nextRunStore()));
    // The stored message is split at its line break, one part for each text.
    EXPECT_EQ(first.text(), "Sorry!");
    EXPECT_EQ(second.text(), "You loose the International Cup.");
    EXPECT_GT(first.color().r, first.color().g);
}
