/*
 * Runs one scene under each of the four set-piece flags in turn: strikers and a defender must hold
 * their ground, turned to the ball, until the flag clears.
 */
#include "AiTeamFixture.h"
#include "match/ClipNames.h"

using platform::Vec3;

namespace {

using Flag = bool game::GameManager::*;

class SetPieceTest : public AiTeamFixture, public ::testing::WithParamInterface<Flag> {};

// While a throw-in or a corner is pending every striker and defender stands where it is,
// facing the ball, and does nothing else: not even a loose ball at its feet is taken.
TEST_P(SetPieceTest, StrikersAndDefendersStandFacingTheBallAndDoNothingElse) {
    match().*GetParam() = true;
    // Only 0.3 from the striker at x -10, which is close enough to be taken in a single frame, as
    // the last check shows.
    putBall(-10.3f, 0);
    // Yaw 0 faces +z and the ball lies along that line for none of the three, so the facing check
    // fails unless each one turns.
    game::ComputerStriker& atTheBall = addStriker({-10, 0, 0}, 0);
    game::ComputerStriker& other = addStriker({-5, 0, 10}, 0);
    game::ComputerDefender& defender = addDefender({-9, 0, -2}, 0);
    const Vec3 atTheBallStands = atTheBall.transform().position();
    const Vec3 otherStands = other.transform().position();
    const Vec3 defenderStands = defender.transform().position();
    runFor(1.5f);

    game::ComputerOutfieldPlayer* const players[] = {&atTheBall, &other, &defender};
    for (game::ComputerOutfieldPlayer* player : players) {
        // Not flattened, so any height between player and ball tilts the expected facing too.
        const Vec3 toBall = (ballPosition() - player->transform().position()).normalized();
        expectNear(player->transform().forward(), toBall, 1e-4f);
        EXPECT_TRUE(playing(player->gameObject(), game::OutfieldClipNames::idle));
    }
    EXPECT_EQ(atTheBall.transform().position(), atTheBallStands);
    EXPECT_EQ(other.transform().position(), otherStands);
    EXPECT_EQ(defender.transform().position(), defenderStands);
    EXPECT_FALSE(matchBall.ownerPlayer);

    // Nothing else changes before the next frame, so the flag alone kept the ball loose.
    match().*GetParam() = false;
    step();
    EXPECT_TRUE(holds(atTheBall));
}

INSTANTIATE_TEST_SUITE_P(Flags, SetPieceTest,
                         ::testing::Values(&game::GameManager::humanThrowIn, &game::GameManager::computerThrowIn,
                                           &game::GameManager::humanCorner,
                                           &game::GameManager::computerCorner));

}  // namespace
