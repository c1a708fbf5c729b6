#include "AiTeamFixture.h"
#include "match/ClipNames.h"
#include "match/SceneTags.h"

using platform::Vec3;

namespace {

class SupportRunTest : public AiTeamFixture {};

TEST_F(SupportRunTest, StrikersTakeTheFourSlotsInOrderAndTheFifthNone) {
    std::vector<game::ComputerStriker*> strikers;
    for (int i = 0; i < 5; ++i) strikers.push_back(&addStriker({10.0f + 3 * i, 0, 30}));
    step();
    const std::int32_t expected[][2] = {{15, 5}, {-15, 5}, {-15, -5}, {15, -5}, {0, 0}};
    for (std::size_t i = 0; i < strikers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(strikers[i]->zOffset, expected[i][0]);
        EXPECT_EQ(strikers[i]->xOffset, expected[i][1]);
    }
}

// Who holds the ball and where across the pitch it is. The second and third strikers (slots 2
// and 3: 15 to -z, 5 ahead and 5 behind) run in support; the first stays by the ball.
enum class Holder { FirstStriker, ComputerMidfielder, HumanPlayer };

struct SupportCase {
    const char* name;
    Holder holder;
    float ballZ;
    // The support positions' x relative to the ball, and their z.
    float secondAlong, thirdAlong, acrossZ;
};

class SupportPositionTest : public SupportRunTest, public ::testing::WithParamInterface<SupportCase> {};

TEST_P(SupportPositionTest, SupportersRunToTheirSlotsAroundTheBall) {
    const SupportCase c = GetParam();
    const float z = c.ballZ;
    // The first striker stays where it is put, by the ball, so that it never tackles for it.
    game::ComputerStriker& first = addStriker({c.holder == Holder::FirstStriker ? 0.0f : 1.5f, 0, z});
    first.moveSpeed = 0;
    game::ComputerStriker& second = addStriker({8, 0, -10});
    game::ComputerStriker& third = addStriker({-8, 0, -10});
    switch (c.holder) {
        case Holder::FirstStriker: giveBall(first); break;
        case Holder::ComputerMidfielder: giveBall(addMate({0, 0, z}, game::SceneTags::computerMidfielder)); break;
        case Holder::HumanPlayer: giveBall(addHuman({0, 0, z})); break;
    }
    runFor(8.0f);

    const Vec3 ball = ballPosition();
    EXPECT_LE(flatDistance(second.transform().position(), {ball.x + c.secondAlong, 0, c.acrossZ}),
              game::ComputerStriker::supportArrival + 0.05f);
    EXPECT_LE(flatDistance(third.transform().position(), {ball.x + c.thirdAlong, 0, c.acrossZ}),
              game::ComputerStriker::supportArrival + 0.05f);
    EXPECT_FALSE(second.isMoving);
    EXPECT_FALSE(third.isMoving);
    EXPECT_TRUE(playing(second.gameObject(), game::OutfieldClipNames::idle));
}

INSTANTIATE_TEST_SUITE_P(
    Holders, SupportPositionTest,
    ::testing::Values(
        // The side holds the ball: slot 2 goes 5 toward the attacked goal (-x), slot 3 5 back.
        SupportCase{"FirstStriker", Holder::FirstStriker, 0, -5, 5, -15},
        // Any computer player counts as the side, by the object name they share.
        SupportCase{game::SceneTags::computerMidfielder, Holder::ComputerMidfielder, 0, -5, 5, -15},
        // The human's team holds it: the other way round.
        SupportCase{"HumanPlayer", Holder::HumanPlayer, 0, 5, -5, -15},
        // 15 further out would leave the pitch: level with the ball across it instead.
        SupportCase{"NearTheTouchLine", Holder::HumanPlayer, -25, 5, -5, -25}),
    [](const ::testing::TestParamInfo<SupportCase>& info) { return std::string(info.param.name); });

}  // namespace
