/*
 * Supplies the constant rules that the ComputerGoalkeeper constructor hands to Goalkeeper, so this
 * keeper is set apart by data alone; the infinite runWidth is larger than any finite distance.
 */
#include "setpieces/ComputerGoalkeeper.h"

#include <limits>

namespace game {

const GoalkeeperRules ComputerGoalkeeper::keeperRules{
    .goalSide = 1,
    .holdsStillDuringSetPieces = true,
    .diveReach = 5,
    .lowDiveOffset = 0.2f,
    .highDiveOffset = 0.2f,
    .lowDiveSpeed = 2,
    .highDiveSpeed = 2,
    .catchReachAfterDive = 2.5f,
    .catchWaitsSinceLastCatch = false,
    .chaseDepth = 43,
    .idlesInChaseWhilePeriodStopped = true,
    .runWidth = std::numeric_limits<float>::infinity(),
    .smothersOnlyWithinRunReach = false,
    .divesAtAnyBall = false,
    .ignoresStoppedPeriod = false,
};

}  // namespace game
