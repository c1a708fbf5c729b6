#pragma once
#include "match/SceneTags.h"

#include <functional>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
class Transform;
}  // namespace platform

namespace game {

class ComputerStriker;

// What the match scene gives the computer's team.
struct ComputerTeamSetup {
    // Builds the animated model of player `index` of a role under `parent`, in the computer
    // team's kit: feet at the parent's origin, facing the parent's forward, with a clip player
    // holding the outfield clips ("Idle", "Run", "Tackle", "Pass", "Shot"). Left
    // empty, the players have no model and play no clips.
    std::function<void(platform::Transform& parent, int index)> buildPlayerModel;
    // The goal the computer's team attacks: the human's, at x = -55.
    platform::Transform* goal = nullptr;
};

// The computer's three strikers in their kick-off places in the computer's half, facing the
// goal they attack: tagged "ComputerStriker", named ObjectNames::computerPlayer, their goal set. They
// have no bodies: like the human's players they never push the ball, which only its holder
// moves; the ball's own rules decide who has it. In placement order, which is also the order
// the role finds its players in; the first stands in the middle, just outside the centre
// circle: the one to kick off.
std::vector<ComputerStriker*> placeComputerStrikers(platform::Engine& engine, const ComputerTeamSetup& setup);

}  // namespace game
