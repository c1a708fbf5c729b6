#include "AiTeamFixture.h"
#include "match/ClipNames.h"

using platform::Vec3;

namespace {

// A striker on the ball that stays where it is put (no speed), facing the goal it attacks.
class PassTest : public AiTeamFixture {
protected:
    game::ComputerStriker& placePasser(Vec3 at) {
        game::ComputerStriker& striker = addStriker(at);
        striker.moveSpeed = 0;
        return striker;
    }
    bool ballReleasedWithin(float seconds) {
        return stepUntil([&] { return !matchBall.ownerPlayer; }, seconds);
    }
};

// Team-mates around a passer at the origin facing -z, and the one that gets the pass (an index
// into mates, or none). Facing straight down an axis, the scores come out exact, so a tie is one.
struct ReceiverCase {
    const char* name;
    std::vector<Vec3> mates;
    int receiver;
};

class ReceiverTest : public PassTest, public ::testing::WithParamInterface<ReceiverCase> {};

TEST_P(ReceiverTest, ThePassGoesFlatToTheTeamMateFurthestAheadAlongTheFacing) {
    const ReceiverCase c = GetParam();
    goal.transform().setPosition({0, 0, -55});
    game::ComputerStriker& passer = placePasser({0, 0, 0});
    for (const Vec3& at : c.mates) addMate(at);
    giveBall(passer);
    step();
    passer.playKickOffPass();

    if (c.receiver < 0) {
        step(30);
        EXPECT_TRUE(holds(passer));
        EXPECT_FALSE(playing(passer.gameObject(), game::OutfieldClipNames::pass));
        EXPECT_EQ(timesPlayed("kick"), 0);
        return;
    }
    EXPECT_TRUE(playing(passer.gameObject(), game::OutfieldClipNames::pass));
    ASSERT_TRUE(ballReleasedWithin(0.35f));
    const Vec3 toReceiver = flat(c.mates[static_cast<std::size_t>(c.receiver)]).normalized();
    expectNear(ballVelocity().normalized(), toReceiver, 1e-4f);
    expectNear(passer.transform().forward(), toReceiver, 1e-4f);
    EXPECT_EQ(timesPlayed("kick"), 1);
    EXPECT_FALSE(matchBall.isKicked);
}

INSTANTIATE_TEST_SUITE_P(
    Mates, ReceiverTest,
    ::testing::Values(
        // 4 ahead and well to the side beats 0.5 behind.
        ReceiverCase{"FurthestAhead", {{-2, 0, 0.5f}, {3, 0, -4}}, 1},
        // Up to a unit behind the passer still counts as ahead of the -1 to beat.
        ReceiverCase{"HalfAUnitBehind", {{-2, 0, 0.5f}}, 0},
        ReceiverCase{"OnlyFurtherBehind", {{4, 0, 1.5f}, {0, 0, 3}}, -1},
        // Level: the earlier in the role's list.
        ReceiverCase{"TieGoesToTheEarlier", {{3, 0, -4}, {-3, 0, -4}}, 0}),
    [](const ::testing::TestParamInfo<ReceiverCase>& info) { return std::string(info.param.name); });

TEST_F(PassTest, FirstPassesOfASceneUse1200AndThoseAfterAPassHasRunItsCourse1500) {
    game::ComputerStriker& passer = placePasser({0, 0, 0});
    addMate({-10, 0, 0});
    game::ComputerStriker::opponentPassSpeed = game::ComputerStriker::laterPassSpeed;  // left by an earlier scene
    giveBall(passer);
    step();
    EXPECT_FLOAT_EQ(game::ComputerStriker::opponentPassSpeed, 1200.0f);

    passer.playKickOffPass();
    ASSERT_TRUE(ballReleasedWithin(0.35f));
    EXPECT_NEAR(ballVelocity().magnitude(), speedOf(1200), 1e-3f);
    runFor(2.9f);
    EXPECT_FLOAT_EQ(game::ComputerStriker::opponentPassSpeed, 1200.0f);
    runFor(0.2f);
    EXPECT_FLOAT_EQ(game::ComputerStriker::opponentPassSpeed, 1500.0f);

    giveBall(passer);
    step();
    passer.playKickOffPass();
    ASSERT_TRUE(ballReleasedWithin(0.35f));
    EXPECT_NEAR(ballVelocity().magnitude(), speedOf(1500), 1e-3f);
}

// With the ball and a human player within 2 units, a striker passes once its pass lock has run
// out; at 2 units it does not.
class OpponentNearTest : public PassTest, public ::testing::WithParamInterface<float> {};

TEST_P(OpponentNearTest, AHumanPlayerCloseByMakesTheHolderPassOnceItMay) {
    const float distance = GetParam();
    const bool passes = distance < game::ComputerStriker::opponentNearDistance;
    game::ComputerStriker& holder = placePasser({-20, 0, 0});
    addMate({-30, 0, 5});
    addHuman({-20, 0, distance});
    giveBall(holder);
    holder.timeToPass = 1;
    step(55);
    EXPECT_FALSE(playing(holder.gameObject(), game::OutfieldClipNames::pass));
    step(10);
    EXPECT_EQ(playing(holder.gameObject(), game::OutfieldClipNames::pass), passes);
    ASSERT_EQ(ballReleasedWithin(0.4f), passes);
    if (passes) expectNear(ballVelocity().normalized(), flat(Vec3{-10, 0, 5}).normalized(), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Distances, OpponentNearTest, ::testing::Values(1.9f, 2.0f));

}  // namespace
