#pragma once

#include "setpieces/GoalMissTrigger.h"

namespace game {

class GameManager;

// What tells the two goal lines apart.
struct GoalLineRules {
    // +1 for the computer's goal line at +x, -1 for the human's at -x.
    float goalSide;
    // The human's team defends this line. A ball whose last owner was a human player counts
    // as the human's, anything else (a computer player, a keeper's hand, nobody) as the
    // computer's.
    bool humanDefends;
    // Raised for the attacking side's corner; the other when the keeper takes a goal kick.
    bool GameManager::*cornerFlag;
    bool GameManager::*missedGoalFlag;
};

// A volume behind a goal line beside and over the goal (HumanGoalLineTrigger,
// ComputerGoalLineTrigger).
// The match ball going in off the defending side gives the attacking side a corner; off the
// attacking side the keeper of that goal takes a goal kick, as from behind the goal. Either
// way the ball stops on the nearer corner spot, at rest, where the goal kick takes it from.
// While a throw-in is pending the ball is in the thrower's hands, out of play, and nothing
// happens.
class GoalLineTrigger : public GoalMissTrigger {
public:
    static constexpr float cornerSpotX = 55.0f;
    static constexpr float cornerSpotZ = 37.3f;

    // A corner left over from the last half is dropped: every half begins with its kick-off.
    void start() override;
    void onTriggerEnter(platform::Collider& other) override;

protected:
    explicit GoalLineTrigger(const GoalLineRules& rules) : rules_(rules) {}

private:
    const GoalLineRules& rules_;
};

}  // namespace game
