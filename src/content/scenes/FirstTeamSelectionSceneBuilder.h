#pragma once

#include "match/SceneNames.h"

namespace platform {
class Engine;
}

namespace content {

// "1stTeamSelection": the human picks a team of the 32.
class FirstTeamSelectionSceneBuilder {
public:
    static constexpr const char* name = game::SceneNames::firstTeamSelection;
    static void build(platform::Engine& engine);
};

}  // namespace content
