/*
 * Checks the data of the standard team table: names and codes, the draw into groups, and kits that
 * can be told apart on the pitch. Groups are not stored separately but are consecutive runs of the
 * table, so the order of the teams decides who meets whom, and moving one team can break the draw
 * and the kit tests together. Colours are compared by their distance in RGB. The last tests cover
 * the group letters and indexes outside the table.
 */
#include "content/teams/TeamTable.h"

#include "platform/text/Font.h"
#include "content/teams/TeamsTestSupport.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

using content::Confederation;
using content::Team;
using content::TeamTable;
using teams_test::colourDistance;

namespace {

// Two outfield kits tell apart at a glance when the shirts differ clearly, or differ
// somewhat and the shorts differ clearly.
bool kitsTellApart(const content::Kit& a, const content::Kit& b) {
    // Shirts 0.3 apart pass only with shorts at least 0.5 apart; shirts 0.2 apart fail whatever
    // the shorts.
    float shirts = colourDistance(a.shirt.primary, b.shirt.primary);
    float shorts = colourDistance(a.shorts.primary, b.shorts.primary);
    return shirts >= 0.4f || (shirts >= 0.25f && shorts >= 0.5f);
}

// A view into the table, not a copy. With groups of four, group 1 covers indexes 4 to 7.
std::span<const Team> groupOf(int group) {
    return TeamTable::standard().teams().subspan(group * TeamTable::groupSize, TeamTable::groupSize);
}

}  // namespace

TEST(TeamTableTest, ThirtyTwoTeamsWithUniqueNamesAndScoreboardCodes) {
    auto teams = TeamTable::standard().teams();
    ASSERT_EQ(teams.size(), 32u);
    std::set<std::string> names, codes;
    for (const Team& team : teams) {
        names.insert(team.name);
        codes.insert(team.code);
        ASSERT_EQ(team.code.size(), 3u) << team.name;
        // The cast is needed because isupper is undefined for negative values, which a plain char
        // may hold.
        for (char c : team.code) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c))) << team.code;
        // The game's font covers Latin-1, and the short name is the first three letters.
        std::u32string letters = platform::Font::decode(team.name);
        // Counts decoded characters, since an accented letter can take more than one byte in the
        // name.
        ASSERT_GE(letters.size(), 3u) << team.name;
        for (char32_t c : letters) EXPECT_LE(c, 0xFFu) << team.name;
        EXPECT_FALSE(team.flag.layers().empty()) << team.name;
    }
    EXPECT_EQ(names.size(), 32u);
    EXPECT_EQ(codes.size(), 32u);
}

TEST(TeamTableTest, GroupsMixContinentsLikeARealDraw) {
    for (int group = 0; group < TeamTable::groupCount; ++group) {
        int europeans = 0;
        std::set<Confederation> others, all;
        for (const Team& team : groupOf(group)) {
            all.insert(team.confederation);
            if (team.confederation == Confederation::Europe)
                ++europeans;
            else
                EXPECT_TRUE(others.insert(team.confederation).second)
                    << team.name << " meets a team of its own continent in group " << char('A' + group);
        }
        EXPECT_GE(all.size(), 2u) << "group " << char('A' + group);
        EXPECT_LE(europeans, 2) << "group " << char('A' + group);
        auto teams = groupOf(group);
        // Compares neighbours in table order, so even the two Europeans a group may have must not
        // be adjacent.
        for (int i = 1; i < TeamTable::groupSize; ++i)
            EXPECT_NE(teams[i].confederation, teams[i - 1].confederation)
                << teams[i - 1].name << " and " << teams[i].name << " sit side by side";
    }
}

TEST(TeamTableTest, TeamsOfAGroupWearKitsThatTellApart) {
    for (int group = 0; group < TeamTable::groupCount; ++group) {
        auto teams = groupOf(group);
        for (int i = 0; i < TeamTable::groupSize; ++i)
            for (int j = i + 1; j < TeamTable::groupSize; ++j)
                EXPECT_TRUE(kitsTellApart(teams[i].kit, teams[j].kit)) << teams[i].name << " vs " << teams[j].name;
    }
}

TEST(TeamTableTest, KeepersStandApartFromEveryOutfieldShirtTheyMeetInTheirGroup) {
    for (int group = 0; group < TeamTable::groupCount; ++group) {
        auto teams = groupOf(group);
        for (const Team& keeperTeam : teams) {
            const content::Kit& keeper = keeperTeam.keeperKit;
            // Includes the keeper's own team, because the keeper must stand out from teammates
            // too.
            for (const Team& other : teams)
                EXPECT_GE(colourDistance(keeper.shirt.primary, other.kit.shirt.primary), 0.4f)
                    << keeperTeam.name << "'s keeper against " << other.name;
            EXPECT_GE(colourDistance(keeperTeam.keeperGloves, keeper.shirt.primary), 0.3f) << keeperTeam.name;
        }
    }
}

TEST(TeamTableTest, GroupLettersFollowTheIndexRanges) {
    // Mostly the first and last indexes of groups, where a wrong division would show: 3 / 4 is 0
    // and gives A, while 4 / 4 is 1 and gives B.
    const std::pair<int, char> cases[] = {{0, 'A'}, {3, 'A'}, {4, 'B'}, {15, 'D'}, {16, 'E'}, {28, 'H'}, {31, 'H'}};
    for (auto [index, letter] : cases) EXPECT_EQ(TeamTable::groupLetter(index), letter) << index;
}

TEST(TeamTableTest, AnIndexOutsideTheTableIsLoggedAndReadsTheFirstTeam) {
    const TeamTable& table = TeamTable::standard();
    // The nearest indexes on either side of the valid range 0 to 31. Each gets its own LogCapture,
    // so one message cannot satisfy both.
    for (int bad : {-1, 32}) {
        LogCapture log;
        // Compares addresses: the result must be the first entry itself.
        EXPECT_EQ(&table.team(bad), &table.teams()[0]);
        EXPECT_EQ(TeamTable::groupLetter(bad), 'A');
        EXPECT_TRUE(log.said(std::to_string(bad))) << bad;
    }
    EXPECT_EQ(table.team(31).code, table.teams()[31].code);
}
