#include "AiTeamFixture.h"
#include "match/ClipNames.h"
#include "match/SceneTags.h"

using platform::Vec3;

namespace {

enum class Role { Striker, Midfielder, Defender };

const char* nameOf(Role role) {
    switch (role) {
        case Role::Striker: return "Striker";
        case Role::Midfielder: return "Midfielder";
        case Role::Defender: return "Defender";
    }
    return "";
}

class RolesTest : public AiTeamFixture {
protected:
    game::ComputerOutfieldPlayer& add(Role role, Vec3 at, float yaw = facingGoal) {
        switch (role) {
            case Role::Striker: return addStriker(at, yaw);
            case Role::Midfielder: return addMidfielder(at, yaw);
            case Role::Defender: return addDefender(at, yaw);
        }
        return addStriker(at, yaw);
    }
    static const char* tagOf(Role role) {
        switch (role) {
            case Role::Striker: return game::SceneTags::computerStriker;
            case Role::Midfielder: return game::SceneTags::computerMidfielder;
            case Role::Defender: return game::SceneTags::computerDefender;
        }
        return "";
    }
};

// Each role goes for a loose ball in its own stretch of the pitch and walks home elsewhere:
// strikers in the attacking half (-55 < x < 0), midfielders in the middle (-30 < x < 30),
// defenders deep in their own half (x > 28). One of each, each its role's active player.
struct BandCase {
    float ballX;
    bool strikerRuns, midfielderRuns, defenderRuns;
};

class ChaseBandTest : public RolesTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(ChaseBandTest, EachRoleRunsAtALooseBallOnlyInItsOwnStretch) {
    const BandCase c = GetParam();
    putBall(c.ballX, 0);
    // Side by side, 8 units on the +x side of the ball, facing it.
    game::ComputerOutfieldPlayer* players[] = {&add(Role::Striker, {c.ballX + 8, 0, 3}),
                                               &add(Role::Midfielder, {c.ballX + 8, 0, -3}),
                                               &add(Role::Defender, {c.ballX + 8, 0, 0})};
    const bool runs[] = {c.strikerRuns, c.midfielderRuns, c.defenderRuns};
    float before[3];
    for (int i = 0; i < 3; ++i) before[i] = flatDistance(players[i]->transform().position(), ballPosition());
    runFor(0.5f);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(nameOf(static_cast<Role>(i)));
        const float closedIn = before[i] - flatDistance(players[i]->transform().position(), ballPosition());
        if (runs[i])
            EXPECT_GT(closedIn, 1.0f);
        else
            EXPECT_NEAR(closedIn, 0.0f, 1e-4f);
        EXPECT_EQ(players[i]->isMoving, runs[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(BallX, ChaseBandTest,
                         ::testing::Values(BandCase{20, false, true, false}, BandCase{29, false, true, true},
                                           BandCase{-40, true, false, false}));

// A ball that a computer team-mate holds, right at this player's feet, in its stretch of the
// pitch: nobody tackles for it; strikers and midfielders leave it to the holder, and a
// defender covers it from 5 units on its own-goal side.
struct TeamMateCase {
    Role chaser;
    Role holder;
    float ballX;
};

class TeamMatesBallTest : public RolesTest, public ::testing::WithParamInterface<TeamMateCase> {};

TEST_P(TeamMatesBallTest, NoComputerPlayerGoesForABallATeamMateHolds) {
    const TeamMateCase c = GetParam();
    // Facing +x, so the ball it holds sits at ballX.
    platform::GameObject& holder = addMate({c.ballX - 0.5f, 0, 0}, tagOf(c.holder));
    holder.transform().setEulerAngles({0, 90, 0});
    addModel(holder.transform());
    game::ComputerOutfieldPlayer& chaser = add(c.chaser, {c.ballX + 0.3f, 0, 0});
    giveBall(holder);
    ball.transform().setPosition({c.ballX, ballHeight, 0});
    step();
    const Vec3 stood = chaser.transform().position();
    runFor(10.0f);

    EXPECT_EQ(matchBall.ownerPlayer, &holder.transform());
    EXPECT_FALSE(playing(holder, game::OutfieldClipNames::slideTackle));
    if (c.chaser == Role::Defender)
        EXPECT_LE(flatDistance(chaser.transform().position(), {ballPosition().x + 5, 0, 0}),
                  game::ComputerDefender::chaseArrival);
    else
        EXPECT_EQ(chaser.transform().position(), stood);
}

INSTANTIATE_TEST_SUITE_P(Holders, TeamMatesBallTest,
                         ::testing::Values(TeamMateCase{Role::Striker, Role::Midfielder, -20},
                                           TeamMateCase{Role::Midfielder, Role::Striker, 0},
                                           TeamMateCase{Role::Midfielder, Role::Defender, 20},
                                           TeamMateCase{Role::Defender, Role::Midfielder, 35}),
                         [](const auto& info) {
                             return std::string(nameOf(info.param.chaser)) + "BesideA" + nameOf(info.param.holder);
                         });

// A tackle under way holds a striker's chase where it is; midfielders and defenders run on,
// their run clip cutting the tackle short.
class TackleClipTest : public RolesTest, public ::testing::WithParamInterface<Role> {};

TEST_P(TackleClipTest, OnlyAStrikersTackleHoldsItsChase) {
    const Role role = GetParam();
    const float ballX = role == Role::Striker ? -20.0f : role == Role::Midfielder ? 10.0f : 40.0f;
    putBall(ballX, 0);
    game::ComputerOutfieldPlayer& player = add(role, {ballX + 8, 0, 0});
    step();
    clipsOf(player.gameObject()).play(game::OutfieldClipNames::slideTackle);
    const Vec3 before = player.transform().position();
    step(10);

    const bool held = role == Role::Striker;
    EXPECT_EQ(player.transform().position() == before, held);
    EXPECT_EQ(playing(player.gameObject(), game::OutfieldClipNames::slideTackle), held);
    EXPECT_EQ(playing(player.gameObject(), game::OutfieldClipNames::run), !held);
}

INSTANTIATE_TEST_SUITE_P(Roles, TackleClipTest, ::testing::Values(Role::Striker, Role::Midfielder, Role::Defender),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

// Slots are taken in table order; a player that finds none supports from the ball's spot.
struct SlotCase {
    Role role;
    std::vector<std::array<std::int32_t, 2>> offsets;
};

class SlotTableTest : public RolesTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotTableTest, PlayersTakeTheirRolesSlotsInOrderAndTheNextOneNone) {
    const SlotCase c = GetParam();
    std::vector<game::ComputerOutfieldPlayer*> players;
    for (std::size_t i = 0; i < c.offsets.size(); ++i)
        players.push_back(&add(c.role, {10.0f + 3 * static_cast<float>(i), 0, 30}));
    step();
    for (std::size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(players[i]->zOffset, c.offsets[i][0]);
        EXPECT_EQ(players[i]->xOffset, c.offsets[i][1]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roles, SlotTableTest,
    ::testing::Values(SlotCase{Role::Striker, {{15, 5}, {-15, 5}, {-15, -5}, {15, -5}, {0, 0}}},
                      SlotCase{Role::Midfielder, {{15, 5}, {-15, 5}, {-15, -5}, {15, -5}, {0, 0}}},
                      SlotCase{Role::Defender, {{5, 5}, {-5, 5}, {-5, -5}, {0, 0}}}),
    [](const auto& info) { return std::string(nameOf(info.param.role)); });

// Each role's slots are its own: a full striker table leaves the midfield's free.
TEST_F(RolesTest, EachRoleHasItsOwnSlots) {
    for (int i = 0; i < 4; ++i) addStriker({10.0f + 3 * static_cast<float>(i), 0, 30});
    game::ComputerOutfieldPlayer& midfielder = addMidfielder({0, 0, 30});
    game::ComputerOutfieldPlayer& defender = addDefender({0, 0, -30});
    step();
    EXPECT_EQ(midfielder.zOffset, 15);
    EXPECT_EQ(defender.zOffset, 5);
}

// A pass goes to the furthest ahead among the role's receivers; how hard, and with or without
// the kick sound, by role. The passer holds the ball facing +z, with no goal to carry the ball
// to or shoot at and its pass lock on, so it neither turns, passes nor shoots by itself; facing
// straight down an axis, the scores come out exact, so a tie is one.
struct PassCase {
    const char* name;
    Role passer;
    std::vector<std::pair<Role, float>> mates;  // role and how far ahead
    int receiver;                               // index into mates, or none
    float impulse;
    int kickSounds;
};

class RolePassTest : public RolesTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(RolePassTest, ToTheFurthestAheadOfTheRolesReceivers) {
    const PassCase c = GetParam();
    game::ComputerOutfieldPlayer& passer = add(c.passer, {40, 0, 0}, 0);
    passer.goal = nullptr;
    std::vector<platform::GameObject*> mates;
    for (std::size_t i = 0; i < c.mates.size(); ++i)
        mates.push_back(&addMate({40 - 6.0f * static_cast<float>(i + 1), 0, c.mates[i].second}, tagOf(c.mates[i].first)));
    passer.timeToPass = 5;
    giveBall(passer);
    step();
    passer.startSequence(passer.passSequence());

    EXPECT_EQ(playing(passer.gameObject(), game::OutfieldClipNames::pass),
              c.receiver >= 0 || c.passer != Role::Striker);
    const bool released = stepUntil([&] { return !matchBall.ownerPlayer; }, 0.4f);
    EXPECT_EQ(released, c.receiver >= 0);
    EXPECT_EQ(timesPlayed("kick"), c.kickSounds);
    if (!released) return;
    const Vec3 toReceiver =
        flat(mates[static_cast<std::size_t>(c.receiver)]->transform().position() - passer.transform().position())
            .normalized();
    expectNear(ballVelocity().normalized(), toReceiver, 1e-4f);
    EXPECT_NEAR(ballVelocity().magnitude(), speedOf(c.impulse), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Roles, RolePassTest,
    ::testing::Values(
        PassCase{"StrikerToStrikersOnly", Role::Striker, {{Role::Midfielder, 10}, {Role::Striker, 4}}, 1, 1200, 1},
        PassCase{"MidfielderToMidfieldersOnly", Role::Midfielder, {{Role::Striker, 10}, {Role::Midfielder, 4}}, 1, 300, 1},
        PassCase{"DefenderToDefendersAndMidfielders",
                 Role::Defender,
                 {{Role::Defender, 3}, {Role::Midfielder, 6}, {Role::Striker, 10}},
                 1,
                 1000,
                 0},
        // Level: the defence is scanned first.
        PassCase{"DefenderTieGoesToTheDefence", Role::Defender, {{Role::Midfielder, 5}, {Role::Defender, 5}}, 1, 1000, 0},
        // Nobody ahead: the clip plays, and after the wait the passer keeps the ball.
        PassCase{"MidfielderKeepsTheBall", Role::Midfielder, {{Role::Midfielder, -2}}, -1, 0, 0},
        PassCase{"DefenderKeepsTheBall", Role::Defender, {{Role::Midfielder, -2}}, -1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
