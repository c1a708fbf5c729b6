#pragma once

#include "ai_team/FormationSlot.h"

#include <span>

namespace game {

// What tells the computer's roles apart where they share one design: the stretch of the pitch
// (by the ball's x) in which each goes for the ball and runs in support, how long it marks and
// presses a holder, and its formation slots. Pitch frame: the computer's team attacks the goal
// at -x.
struct RoleRules {
    // An open stretch of x: both ends excluded.
    struct Band {
        float from;
        float to;
        constexpr bool holds(float x) const { return x > from && x < to; }
    };

    std::span<const FormationSlot> formationSlots;
    Band chaseBand;
    // The pressing cycle: seconds on the marking position before going for the ball, then
    // seconds going for it before marking again.
    float markFor;
    float pressFor;
    // The marking position is this far from the ball toward the computer's own goal (+x).
    float markingDistance;
    Band supportBand;
    // The support run's speed, as a share of moveSpeed.
    float supportSpeedFactor;
};

}  // namespace game
