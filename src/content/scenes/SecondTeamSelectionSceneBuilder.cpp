/*
 * Builds the opponent's pick by handing the shared team-selection screen the Opponent side and its
 * own title.
 */
#include "content/scenes/SecondTeamSelectionSceneBuilder.h"

#include "content/scenes/TeamSelectionScreen.h"

namespace content {

void SecondTeamSelectionSceneBuilder::build(platform::Engine& engine) {
    buildTeamSelectionScreen(engine, game::TeamSelection::Side::Opponent, "Choose Your Opponent");
}

}  // namespace content
