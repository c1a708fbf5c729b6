#pragma once

#include "setpieces/GoalKick.h"

namespace game {

// The goal kick of the computer's keeper: from (48, ball's radius, 0), facing -x, handing back
// at 0.6 of the kick clip.
class ComputerGoalKick : public GoalKick {
public:
    static constexpr GoalKickRules kickRules{{48, 0.15773f, 0}, 1, -90, 0.6f};
    ComputerGoalKick() : GoalKick(kickRules) {}
};

}  // namespace game
