/*
 * Drives the team selection screen through named input actions and checks which team it ends on
 * and which kits and names reach the match. The two chosen indices are static members of
 * TeamSelection, so they outlive a single screen: a test can set them before the screen exists,
 * and the name label works from the same pair.
 */
#include "MenusFixture.h"

#include "menus/TeamNameLabel.h"
#include "platform/gui/UiImage.h"
#include "platform/render/Texture.h"

using game::SceneNames;
using game::TeamSelection;

// A selection screen with 32 teams of pictures and kits, on the scene of its side.
class TeamSelectionTest : public MenusFixture {
protected:
    TeamSelection& enterScreen(TeamSelection::Side side) {
        enter(side == TeamSelection::Side::Human ? SceneNames::firstTeamSelection : SceneNames::secondTeamSelection);
        auto& screen = engine.createObject("Screen").addComponent<TeamSelection>();
        screen.side = side;
        // One texture per team fills all four lists, so comparing a picture or a kit with the list
        // entry tells exactly which team is shown.
        for (int team = 0; team < TeamSelection::teamCount; ++team) {
            auto texture = std::make_shared<platform::Texture>("team " + std::to_string(team), 3, 2);
            screen.flags.push_back({texture});
            screen.namePictures.push_back({texture});
            screen.kits.push_back(texture);
            screen.closeUpKits.push_back(texture);
        }
        screen.flagImage = &engine.createObject("Flag").addComponent<platform::UiImage>();
        step(3);
        return screen;
    }
    void press(const char* action) {
        actions->perform(action);
        step(3);
    }
};

// Relies on the human's index being 0 on entry: one step back wraps to 31, and one forward from
// there wraps to 0 again.
TEST_F(TeamSelectionTest, TheHumansChoiceWrapsBothWaysAndDressesTheHumansSide) {
    TeamSelection& screen = enterScreen(TeamSelection::Side::Human);
    press("PrevTeam");
    EXPECT_EQ(TeamSelection::humanTeamIndex, 31);
    EXPECT_EQ(screen.flagImage->sprite(), screen.flags[31]);
    EXPECT_EQ(match().playerKit, screen.kits[31]);
    EXPECT_EQ(match().playerCloseUpKit, screen.closeUpKits[31]);
    press("NextTeam");
    EXPECT_EQ(TeamSelection::humanTeamIndex, 0);
}

// A step that would land on the human's team goes past it: with the human on 5, NextTeam from 4
// gives 6. The last case enters with both sides on 7 and expects the opponent on 8.
TEST_F(TeamSelectionTest, TheOpponentIsNeverTheHumansTeam) {
    struct Case {
        int human, opponent;
        const char* action;
        int shown;
    };
    const Case cases[] = {
        {5, 4, "NextTeam", 6},
        {5, 6, "PrevTeam", 4},
        {31, 0, "PrevTeam", 0},
        {0, 31, "NextTeam", 1},
        {7, 7, "", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.human) + " v " + std::to_string(c.opponent) + " " + c.action);
        TeamSelection::humanTeamIndex = c.human;
        TeamSelection::opponentTeamIndex = c.opponent;
        TeamSelection& screen = enterScreen(TeamSelection::Side::Opponent);
        press(c.action);
        EXPECT_EQ(TeamSelection::opponentTeamIndex, c.shown);
        EXPECT_EQ(match().opponentKit, screen.kits[static_cast<std::size_t>(c.shown)]);
    }
}

TEST_F(TeamSelectionTest, TheNameLabelWritesBothTeamsNamesAndShortNames) {
    enter(SceneNames::secondTeamSelection);
    auto& label = engine.createObject("Label").addComponent<game::TeamNameLabel>();
    label.teamNames = {"Brazil", "Côte d'Ivoire", "US"};
    TeamSelection::humanTeamIndex = 1;
    TeamSelection::opponentTeamIndex = 2;
    step();
    EXPECT_EQ(match().playerTeamName, "Côte d'Ivoire");
    // Three letters, not three bytes: in UTF-8 the second letter takes two bytes, so a cut after
    // three bytes would lose the T.
    EXPECT_EQ(match().playerTeamShortName, "CÔT");
    EXPECT_EQ(match().opponentTeamName, "US");
    EXPECT_EQ(match().opponentTeamShortName, "US");
}

TEST(TeamShortName, IsTheFirstThreeLettersInCapitals) {
    EXPECT_EQ(game::TeamNameLabel::shortNameOf("Brazil"), "BRA");
    EXPECT_EQ(game::TeamNameLabel::shortNameOf("Korea Republic"), "KOR");
    EXPECT_EQ(game::TeamNameLabel::shortNameOf("éire"), "ÉIR");
    EXPECT_EQ(game::TeamNameLabel::shortNameOf("Xy"), "XY");
    EXPECT_EQ(game::TeamNameLabel::shortNameOf(""), "");
}
