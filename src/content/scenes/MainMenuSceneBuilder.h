#pragma once

#include "match/SceneNames.h"

namespace platform {
class Engine;
}

namespace content {

// "MainMenu": Play, the two store pages, the warm-up screen, the music and sound switches,
// the quit panel, which the back key and the corner's cross bring up, the studio's other
// games and the control that changes the advert consent.
class MainMenuSceneBuilder {
public:
    static constexpr const char* name = game::SceneNames::mainMenu;
    // The name (and action) of the control that leads to the warm-up screen.
    static constexpr const char* warmUpControl = "WarmUp";
    static void build(platform::Engine& engine);
};

}  // namespace content
