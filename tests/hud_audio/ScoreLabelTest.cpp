/*
 * Checks the parts of the score bar that change with the half: score labels, team flags and team
 * name pictures. Helpers build an object with its text or picture component, add the behaviour
 * under test and point it at the shared match. The tests then write the match, step the engine and
 * compare texts, picture names and places. Score labels are given enough frames for a physics
 * step, while the flags and names are checked after a single frame.
 */
#include "ScoreBarFixture.h"

#include "hud_audio/ScoreLabel.h"
#include "hud_audio/TeamFlag.h"
#include "hud_audio/TeamFlagPlace.h"
#include "hud_audio/TeamNamePicture.h"
#include "platform/gui/ViewportPicture.h"
#include "platform/gui/ViewportText.h"

using game::HudTeam;
using game::ScoreLabel;
using platform::Vec3;

class ScoreLabelTest : public ScoreBarFixture {
protected:
    // Adds the text component before the label and sets the match and both switches before any
    // frame runs. The two switches choose the content: one team's goals, both as a pair, or
    // nothing.
    ScoreLabel& label(const std::string& name, bool player, bool opponent, Vec3 place) {
        platform::GameObject& o = object(name);
        o.transform().setPosition(place);
        o.addComponent<platform::ViewportText>();
        auto& l = o.addComponent<ScoreLabel>();
        l.matchState = &match;
        l.showsPlayerGoals = player;
        l.showsOpponentGoals = opponent;
        return l;
    }
    static const std::string& textOf(const ScoreLabel& l) {
        return l.gameObject().getComponent<platform::ViewportText>()->text();
    }
    static Vec3 placeOf(const ScoreLabel& l) { return l.transform().position(); }

    // The single-team labels start at 0.5, 0.5, which is not an expected place in either half, so
    // a match later proves that they moved themselves.
    ScoreLabel& playerGoals = label("PlayerGoals", true, false, {0.5f, 0.5f, 3});
    ScoreLabel& opponentGoals = label("OpponentGoals", false, true, {0.5f, 0.5f, 3});
    ScoreLabel& combined = label("Score", true, true, {0.57f, 0.96f, 3});
    ScoreLabel& neither = label("Nothing", false, false, {0.1f, 0.1f, 3});
};

TEST_F(ScoreLabelTest, EachLabelShowsItsScoreInItsPlaceForTheHalf) {
    // The pair turns round with the sides: 3 goals to 1 reads "3 - 1" in the first half and "1 -
    // 3" in the second.
    const struct {
        bool firstHalf;
        const char* combinedText;
        float playerX, opponentX;
    } halves[] = {{true, "3 - 1", 0.228f, 0.85f}, {false, "1 - 3", 0.585f, 0.54f}};
    for (const auto& half : halves) {
        // The same labels go through both halves, so the second pass also checks the change at
        // half time.
        match.firstHalf = half.firstHalf;
        match.playerGoals = 3;
        match.opponentGoals = 1;
        stepPastAPhysicsStep();
        SCOPED_TRACE(half.firstHalf ? "first half" : "second half");
        EXPECT_EQ(textOf(playerGoals), "3");
        EXPECT_EQ(textOf(opponentGoals), "1");
        EXPECT_EQ(textOf(combined), half.combinedText);
        EXPECT_EQ(placeOf(playerGoals), (Vec3{half.playerX, 0.89f, 3}));
        EXPECT_EQ(placeOf(opponentGoals), (Vec3{half.opponentX, 0.89f, 3}));
        // The combined label stays where the scene put it; a label with no team shows nothing.
        EXPECT_EQ(placeOf(combined), (Vec3{0.57f, 0.96f, 3}));
        EXPECT_EQ(textOf(neither), "");
        EXPECT_EQ(placeOf(neither), (Vec3{0.1f, 0.1f, 3}));
    }
}

TEST_F(ScoreLabelTest, TheScoreIsRightFromTheFirstFrameAndFollowsEachGoal) {
    match.opponentGoals = 2;
    // One millisecond is far below the 0.02 s of a physics step, so the text has to be right
    // without one.
    engine.step(0.001f);  // no physics step yet
    EXPECT_EQ(textOf(combined), "0 - 2");
    match.playerGoals = 10;
    stepPastAPhysicsStep();
    EXPECT_EQ(textOf(combined), "10 - 2");
    EXPECT_EQ(textOf(playerGoals), "10");
}

TEST_F(ScoreLabelTest, LabelsArePlacedWithinTheirParentSoTheyMoveWithIt) {
    platform::GameObject& bar = object("Bar");
    // The parent is a plain object that stays at height 2. The label writes 0.89 as its local
    // height, so in the world it stands at 2.89, compared with a tolerance because the sum is in
    // floats.
    bar.transform().setPosition({0, 2, 0});
    playerGoals.transform().setParent(&bar.transform(), false);
    stepPastAPhysicsStep();
    EXPECT_EQ(playerGoals.transform().localPosition(), (Vec3{0.228f, 0.89f, 3}));
    EXPECT_NEAR(placeOf(playerGoals).y, 2.89f, 1e-5f);
}

class TeamPicturesTest : public ScoreBarFixture {
protected:
    // Works for any behaviour with a matchState and a team. The place matters only to the flag
    // places, which keep its height and depth.
    template <class Behaviour>
    Behaviour& onPicture(const std::string& name, HudTeam team, Vec3 place = {}) {
        platform::GameObject& o = object(name);
        o.transform().setPosition(place);
        o.addComponent<platform::ViewportPicture>();
        auto& b = o.addComponent<Behaviour>();
        b.matchState = &match;
        b.team = team;
        return b;
    }
    // Gives "none" for a missing texture, so that a failed check prints a name instead of
    // following a null pointer.
    static std::string shown(const platform::Component& c) {
        const auto& texture = c.gameObject().getComponent<platform::ViewportPicture>()->texture();
        return texture ? texture->name() : "none";
    }
};

TEST_F(TeamPicturesTest, FlagsAreTakenWhenTheHalfStartsAndNamesEveryFrame) {
    match.playerFlag = picture("player flag");
    match.opponentFlag = picture("opponent flag");
    match.playerName = picture("player name");
    match.opponentName = picture("opponent name");
    auto& playerFlag = onPicture<game::TeamFlag>("PlayerFlag", HudTeam::Player);
    auto& opponentFlag = onPicture<game::TeamFlag>("OpponentFlag", HudTeam::Opponent);
    auto& playerName = onPicture<game::TeamNamePicture>("PlayerName", HudTeam::Player);
    auto& opponentName = onPicture<game::TeamNamePicture>("OpponentName", HudTeam::Opponent);
    step();
    EXPECT_EQ(shown(playerFlag), "player flag");
    EXPECT_EQ(shown(opponentFlag), "opponent flag");
    EXPECT_EQ(shown(playerName), "player name");
    EXPECT_EQ(shown(opponentName), "opponent name");

    // Both pictures are replaced after the first frame. The flag keeps the one it took then, while
    // the name is read anew and changes.
    match.playerFlag = picture("another flag");
    match.opponentName = picture("another name");
    step();
    EXPECT_EQ(shown(playerFlag), "player flag");
    EXPECT_EQ(shown(opponentName), "another name");
}

TEST_F(TeamPicturesTest, FlagsSwapSidesAtHalfTimeKeepingTheirHeightAndOrder) {
    // The heights differ by 0.01, so a flag that took over the other's height along with its side
    // would be noticed. Only x may change, and the sides are not exact mirrors: the opponent's
    // flag goes to 0.45, not to the 0.41 the player's flag left.
    auto& player = onPicture<game::TeamFlagPlace>("PlayerFlag", HudTeam::Player, {0, 0.87f, 2});
    auto& opponent = onPicture<game::TeamFlagPlace>("OpponentFlag", HudTeam::Opponent, {0, 0.86f, 2});
    step();
    EXPECT_EQ(player.transform().position(), (Vec3{0.41f, 0.87f, 2}));
    EXPECT_EQ(opponent.transform().position(), (Vec3{0.68f, 0.86f, 2}));
    match.firstHalf = false;
    step();
    EXPECT_EQ(player.transform().position(), (Vec3{0.68f, 0.87f, 2}));
    EXPECT_EQ(opponent.transform().position(), (Vec3{0.45f, 0.86f, 2}));
}
