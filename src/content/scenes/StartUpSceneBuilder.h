#pragma once

#include "match/SceneNames.h"

namespace platform {
class Engine;
}

namespace content {

// The start-up screen: the game's name over the floodlit pitch and a loading bar that fills
// in six seconds, then the main menu. It places the advert manager, which every later scene
// keeps, and asks the advert consent on the first start, holding the screen until answered.
class StartUpSceneBuilder {
public:
    static constexpr const char* name = game::SceneNames::startUp;
    static void build(platform::Engine& engine);
};

}  // namespace content
