#pragma once

#include "match/SceneNames.h"

namespace platform {
class Engine;
}

namespace content {

// "2ndTeamSelection": the opponent of a quick match, never the human's own team.
class SecondTeamSelectionSceneBuilder {
public:
    static constexpr const char* name = game::SceneNames::secondTeamSelection;
    static void build(platform::Engine& engine);
};

}  // namespace content
