#pragma once
#include "match/SceneTags.h"
#include "platform/core/Vec3.h"

#include <functional>
#include <vector>

namespace platform {
class Engine;
class Transform;
}  // namespace platform

namespace game {

class ComputerDefender;
class ComputerMidfielder;
class ComputerStriker;

// What the match scene gives the computer's team.
struct ComputerTeamSetup {
    // Builds the animated model of player `index` of the team (0 to 9, strikers first, then
    // midfielders, then defenders) under `parent`, in the computer team's kit: feet at the
    // parent's origin, facing the parent's forward, with a clip player holding the outfield
    // clips ("Idle", "Run", "Tackle", "Pass", "Shot" and the defenders' "WalkBackwards"). Left
    // empty, the players have no model and play no clips.
    std::function<void(platform::Transform& parent, int index)> buildPlayerModel;
    // The goal the computer's team attacks: the human's, at x = -55.
    platform::Transform* goal = nullptr;
};

// The computer's outfield players as placed, each role in placement order, which is also the
// order its role finds its players in.
struct ComputerTeam {
    std::vector<ComputerStriker*> strikers;
    std::vector<ComputerMidfielder*> midfielders;
    std::vector<ComputerDefender*> defenders;
    // Where the first striker, the one to kick off, walks to for the computer's kick-off.
    platform::Vec3 kickOffSpot;
};

// The computer's three strikers, four midfielders and three defenders in their kick-off places
// in the computer's half, outside the centre circle, facing the goal they attack: tagged by
// role, all named ObjectNames::computerPlayer, their goal set. The match scene gives them
// and the human's players the bodies a loose ball glances off (BallDeflector); the ball's
// own rules decide who has it. The first striker stands in the middle; for the computer's kick-off it
// walks to the ball and passes diagonally back to the striker who waits on that line on its
// right.
ComputerTeam placeComputerTeam(platform::Engine& engine, const ComputerTeamSetup& setup);

}  // namespace game
