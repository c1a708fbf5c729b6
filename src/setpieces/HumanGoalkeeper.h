#pragma once

#include "setpieces/Goalkeeper.h"

namespace game {

// The keeper of the human's goal at -x. Quicker to dive than the computer's (a shot within
// 10, sliding 5 low and 8 high) but it catches only within 0.79, or smothering within 1, and
// not again until more than two seconds after its last catch; it chases a ball deeper than
// x -40 (or behind it) that is less than 16 across, and plays on through set pieces.
class HumanGoalkeeper : public Goalkeeper {
public:
    static const GoalkeeperRules keeperRules;
    HumanGoalkeeper() : Goalkeeper(keeperRules) {}

protected:
    explicit HumanGoalkeeper(const GoalkeeperRules& variant) : Goalkeeper(variant) {}
};

}  // namespace game
