#pragma once

#include "setpieces/Goalkeeper.h"

namespace game {

// The keeper of the computer's goal at +x. It dives at a shot within 5 and catches it within
// 2.5, chases a ball deeper than x 43 (or behind it), guards from x 34 and holds still while
// the human takes a corner and during every throw-in.
class ComputerGoalkeeper : public Goalkeeper {
public:
    static const GoalkeeperRules keeperRules;
    ComputerGoalkeeper() : Goalkeeper(keeperRules) {}
};

}  // namespace game
