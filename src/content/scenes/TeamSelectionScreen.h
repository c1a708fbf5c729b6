#pragma once

#include "menus/TeamSelection.h"

#include <string_view>

namespace platform {
class Engine;
}

namespace content {

// What the two team-selection screens share: the chosen team's flag and name picture
// between the previous and next arrows, the name label, Next and Back.
void buildTeamSelectionScreen(platform::Engine& engine, game::TeamSelection::Side side, std::string_view title);

}  // namespace content
