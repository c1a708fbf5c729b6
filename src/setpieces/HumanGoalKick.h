#pragma once

#include "setpieces/GoalKick.h"

namespace game {

// The goal kick of the human's keeper: from (-48, ball's radius, 0), facing +x, handing back
// at 0.7 of the kick clip.
class HumanGoalKick : public GoalKick {
public:
    static constexpr GoalKickRules kickRules{{-48, 0.15773f, 0}, -1, 90, 0.7f};
    HumanGoalKick() : GoalKick(kickRules) {}
};

}  // namespace game
