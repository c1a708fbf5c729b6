#pragma once

#include "content/stadium/GoalFrame.h"
#include "platform/core/Vec3.h"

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

// The volumes behind the lines that tell the ball is out of play: where they begin and how far
// they reach, shared by the goal-miss triggers and the set pieces' triggers.
struct OutOfPlayVolumes {
    // More than a ball's width behind the line, so the whole ball is over it.
    static constexpr float behindTheLine = 0.35f;
    // High enough for any ball that leaves the pitch.
    static constexpr float top = 25;
    static constexpr float bottom = -0.5f;
    // Clear of a goal's solid frame and net (half a unit thick).
    static constexpr float clearOfTheNet = 0.55f;
    static constexpr float clearBesideGoal = content::GoalFrame::netHalfWidth + clearOfTheNet;
    static constexpr float clearAboveGoal = content::GoalFrame::netHeight + clearOfTheNet;
    static constexpr float clearBehindGoal = content::GoalFrame::netDepthAtGround + clearOfTheNet;
};

// A trigger box of `trigger` between two opposite corners, on the layer that only the match
// ball reaches.
void addOutOfPlayVolume(platform::GameObject& trigger, platform::Vec3 corner, platform::Vec3 oppositeCorner);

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
// a GoalMissTrigger that only the match ball reaches names the keeper of that goal,
// as do the goal triggers of `goals`.
PlacedKeepers placeKeepers(platform::Engine& engine, const PlacedGoals& goals, bool eagerHumanKeeper);

}  // namespace game
