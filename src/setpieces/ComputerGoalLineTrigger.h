#pragma once

#include "match/GameManager.h"
#include "setpieces/GoalLineTrigger.h"

namespace game {

// Beside the computer's goal at +x: off a human player the computer's keeper takes a goal
// kick, off anyone else (a computer player, a keeper's hand, nobody) the human takes a corner.
class ComputerGoalLineTrigger : public GoalLineTrigger {
public:
    static constexpr GoalLineRules lineRules{1, false, &GameManager::humanCorner, &GameManager::humanMissedGoal};
    ComputerGoalLineTrigger() : GoalLineTrigger(lineRules) {}
};

}  // namespace game
