#pragma once

#include <array>

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace content {
struct GoalParts;
}

namespace game {

class GoalNet;
class NetBallFollower;
class ComputerGoalTrigger;
class HumanGoalTrigger;
struct MatchDialogs;

// What placeGoals put into the match scene.
struct PlacedGoals {
    ComputerGoalTrigger* opponentGoalTrigger = nullptr;
    HumanGoalTrigger* playerGoalTrigger = nullptr;
    // The goal cameras, hidden until a goal.
    platform::GameObject* computerGoalCamera = nullptr;
    platform::GameObject* humanGoalCamera = nullptr;
    NetBallFollower* netBall = nullptr;
    // The human's goal's four panels, then the computer's, in the content's panel order.
    std::array<GoalNet*, 8> nets{};
};

// Makes both goals of the stadium play their part, for the match scene's builder to call
// once the ball has its collider and body:
//  - the goal frames and the nets become solid, so a shot ends in the net;
//  - a trigger behind each goal line that only the match ball reaches (GoalLayers): the
//    human's goal gets HumanGoalTrigger, the computer's ComputerGoalTrigger, which knows the dialogs;
//  - every net panel gets a trigger volume over the inside of its goal and a GoalNet,
//    and a body tagged "Ball" (NetBallFollower) follows the match ball for them to see;
//  - the goal cameras: "computerGoalCamera" looking at the computer's goal, "humanGoalCamera" following
//    the human's, both above a match camera at depth 0.
// The players the triggers name (keepers, the striker, the kick-off taker) and the button
// dispatcher are left empty.
PlacedGoals placeGoals(platform::Engine& engine, const content::GoalParts& playerGoal,
                       const content::GoalParts& opponentGoal, platform::GameObject& ball, const MatchDialogs& dialogs);

}  // namespace game
