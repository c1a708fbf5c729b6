#pragma once

#include "setpieces/HumanGoalkeeper.h"

namespace game {

// The human's other keeper, which a match may field instead of HumanGoalkeeper: it dives at
// any ball within 10, shot or not, and plays on while the period is stopped. Otherwise it is
// the HumanGoalkeeper; since every ball within 10 makes it dive, it never smothers.
class EagerHumanGoalkeeper : public HumanGoalkeeper {
public:
    static const GoalkeeperRules keeperRules;
    EagerHumanGoalkeeper() : HumanGoalkeeper(keeperRules) {}
};

}  // namespace game
