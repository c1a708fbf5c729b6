#pragma once

#include "match/GameManager.h"
#include "setpieces/GoalLineTrigger.h"

namespace game {

// Beside the human's goal at -x: off a human player the computer takes a corner, off anyone
// else the human's keeper takes a goal kick.
class HumanGoalLineTrigger : public GoalLineTrigger {
public:
    static constexpr GoalLineRules lineRules{-1, true, &GameManager::computerCorner, &GameManager::computerMissedGoal};
    HumanGoalLineTrigger() : GoalLineTrigger(lineRules) {}
};

}  // namespace game
