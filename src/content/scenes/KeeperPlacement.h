#pragma once

#include <array>

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace game {

class GoalMissTrigger;
struct PlacedGoals;

// The keepers' object names, by which the radar and the demo's report find them.
struct KeeperObjectNames {
    static constexpr const char* human = "PlayerGoalkeeper";
    static constexpr const char* computer = "OpponentGoalkeeper";
};

// What placeKeepers put into the match scene.
struct PlacedKeepers {
    platform::GameObject* humanKeeper = nullptr;
    platform::GameObject* computerKeeper = nullptr;
    // Behind the human's goal line, then behind the computer's.
    std::array<GoalMissTrigger*, 2> goalMissTriggers{};
};

// A keeper in each goal in its side's keeper kit, on its line and facing the pitch, each with its
// keeper behaviour and its goal kick (disabled until a goal kick is due), its node tagged
// "Hand" to catch with, and a body that the ball meets: its head, chest, hips and gloves stop
// a shot dead (BallStop), its legs deflect it. The human's keeper is the
// HumanGoalkeeper, or the EagerHumanGoalkeeper when eagerHumanKeeper is set. Behind each goal
// line, outside the goal, a GoalMissTrigger that only the match ball reaches names the keeper
// of that goal, as do the goal triggers of `goals`.
PlacedKeepers placeKeepers(platform::Engine& engine, const PlacedGoals& goals, bool eagerHumanKeeper);

}  // namespace game
