#include "AiTeamFixture.h"
#include "match/ClipNames.h"

using platform::Vec3;

namespace {

using Flag = bool game::GameManager::*;

class SetPieceTest : public AiTeamFixture, public ::testing::WithParamInterface<Flag> {};

// While a throw-in or a corner is pending every striker stands where it is, facing the ball,
// and does nothing else: not even a loose ball at its feet is taken.
TEST_P(SetPieceTest, StrikersStandFacingTheBallAndDoNothingElse) {
    match().*GetParam() = true;
    putBall(-10.3f, 0);
    game::ComputerStriker& atTheBall = addStriker({-10, 0, 0}, 0);
    game::ComputerStriker& other = addStriker({-5, 0, 10}, 0);
    const Vec3 atTheBallStands = atTheBall.transform().position();
    const Vec3 otherStands = other.transform().position();
    runFor(1.5f);

    for (game::ComputerStriker* striker : {&atTheBall, &other}) {
        const Vec3 toBall = (ballPosition() - striker->transform().position()).normalized();
        expectNear(striker->transform().forward(), toBall, 1e-4f);
        EXPECT_TRUE(playing(striker->gameObject(), game::OutfieldClipNames::idle));
    }
    EXPECT_EQ(atTheBall.transform().position(), atTheBallStands);
    EXPECT_EQ(other.transform().position(), otherStands);
    EXPECT_FALSE(ballScript.ownerPlayer);

    match().*GetParam() = false;
    step();
    EXPECT_TRUE(holds(atTheBall));
}

INSTANTIATE_TEST_SUITE_P(Flags, SetPieceTest,
                         ::testing::Values(&game::GameManager::humanThrowIn, &game::GameManager::computerThrowIn,
                                           &game::GameManager::humanCorner,
                                           &game::GameManager::computerCorner));

}  // namespace
