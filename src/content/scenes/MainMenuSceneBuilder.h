#pragma once

#include "match/SceneNames.h"

namespace platform {
class Engine;
}

namespace content {

// "MainMenu": Play, the two store pages, the music and sound switches and the quit panel,
// which the back key and the corner's cross bring up.
class MainMenuSceneBuilder {
public:
    static constexpr const char* name = game::SceneNames::mainMenu;
    static void build(platform::Engine& engine);
};

}  // namespace content
