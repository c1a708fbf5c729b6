#pragma once

#include "content/stadium/GoalParts.h"
#include "content/stadium/Seat.h"
#include "platform/core/GameObject.h"

#include <array>
#include <vector>

namespace content {

// What the match scene's builder gets back from the stage: the objects it puts scripts,
// triggers and colliders on, and the places for the crowd.
struct Stadium {
    platform::GameObject* root = nullptr;
    platform::GameObject* pitch = nullptr;
    GoalParts playerGoal;    // x = −55, the human's
    GoalParts opponentGoal;  // x = +55, the computer's
    std::vector<platform::GameObject*> ballStopWalls;
    std::vector<Seat> seats;
};

}  // namespace content
