#pragma once

#include "match/SceneNames.h"

namespace platform {
class Engine;
}

namespace content {

// The start-up screen: the game's name over the floodlit pitch and a loading bar that fills
// in six seconds, then the main menu.
class StartUpSceneBuilder {
public:
    static constexpr const char* name = game::SceneNames::startUp;
    static void build(platform::Engine& engine);
};

}  // namespace content
