/*
 * Copies the HumanGoalkeeper rules, whose constant initializer makes them ready before this copy
 * runs, and switches two flags on.
 */
#include "setpieces/EagerHumanGoalkeeper.h"

namespace game {

namespace {

constexpr GoalkeeperRules eagerVersionOf(GoalkeeperRules rules) {
    rules.divesAtAnyBall = true;
    rules.ignoresStoppedPeriod = true;
    return rules;
}

}  // namespace

const GoalkeeperRules EagerHumanGoalkeeper::keeperRules = eagerVersionOf(HumanGoalkeeper::keeperRules);

}  // namespace game
