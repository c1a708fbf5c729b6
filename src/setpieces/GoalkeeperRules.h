#pragma once

namespace game {

// What tells the keepers apart where they share one design. The zones are measured as the
// ball's depth toward the keeper's own goal line: x for the keeper of the computer's goal
// (+x), -x for the keeper of the human's goal (-x).
struct GoalkeeperRules {
    // +1 for the goal at +x, -1 for the goal at -x.
    float goalSide;
    // The keeper freezes while the human takes a corner and during every throw-in.
    bool holdsStillDuringSetPieces;
    // A shot (or, for a keeper that dives at any ball, any ball) this close is dived for.
    float diveReach;
    // The ball must be this far to one side (keeper z minus ball z) for a low or a high dive.
    float lowDiveOffset;
    float highDiveOffset;
    // Sideways speed of the dives, along the keeper's own right direction.
    float lowDiveSpeed;
    float highDiveSpeed;
    float catchReachAfterDive;
    // A catch (after a dive or from the smother) waits until more than holdSeconds have
    // passed since the last one, the scene's start counting as one.
    bool catchWaitsSinceLastCatch;
    // The ball deeper than this, or deeper than the keeper, is chased.
    float chaseDepth;
    // Still chased while the period is stopped, but the keeper stands in its idle clip.
    bool idlesInChaseWhilePeriodStopped;
    // Runs at the ball only while it is less than this far across the pitch.
    float runWidth;
    // The smother and its catch happen only within runReach; otherwise whenever the keeper
    // is not running.
    bool smothersOnlyWithinRunReach;
    // Dives at any ball within reach, shot or not.
    bool divesAtAnyBall;
    // Plays on while the period is stopped, as if it ran.
    bool ignoresStoppedPeriod;
};

}  // namespace game
