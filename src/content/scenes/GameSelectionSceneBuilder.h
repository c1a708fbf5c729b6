#pragma once

#include "match/SceneNames.h"

namespace platform {
class Engine;
}

namespace content {

// "GameSelectionScene": a quick match, a new international cup, or the cup in progress.
class GameSelectionSceneBuilder {
public:
    static constexpr const char* name = game::SceneNames::gameSelection;
    static void build(platform::Engine& engine);
};

}  // namespace content
