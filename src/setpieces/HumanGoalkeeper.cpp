/*
 * Holds the values that make the shared Goalkeeper logic the human's keeper.
 */
#include "setpieces/HumanGoalkeeper.h"

namespace game {

// Depth is -x here, so chaseDepth 40 means beyond x -40. C++ requires these named fields in their
// declaration order.
const GoalkeeperRules HumanGoalkeeper::keeperRules{
    .goalSide = -1,
    .holdsStillDuringSetPieces = false,
    .diveReach = 10,
    .lowDiveOffset = 0.25f,
    .highDiveOffset = 0.35f,
    .lowDiveSpeed = 5,
    .highDiveSpeed = 8,
    .catchReachAfterDive = 0.79f,
    .catchWaitsSinceLastCatch = true,
    .chaseDepth = 40,
    .idlesInChaseWhilePeriodStopped = false,
    .runWidth = 16,
    .smothersOnlyWithinRunReach = true,
    .divesAtAnyBall = false,
    .ignoresStoppedPeriod = false,
};

}  // namespace game
