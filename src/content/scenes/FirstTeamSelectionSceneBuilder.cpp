/*
 * Builds the shared team selection screen for the human's side under its own title.
 */
#include "content/scenes/FirstTeamSelectionSceneBuilder.h"

#include "content/scenes/TeamSelectionScreen.h"

namespace content {

void FirstTeamSelectionSceneBuilder::build(platform::Engine& engine) {
    buildTeamSelectionScreen(engine, game::TeamSelection::Side::Human, "Choose Your Team");
}

}  // namespace content
