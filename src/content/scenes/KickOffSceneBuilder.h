#pragma once

#include "match/SceneNames.h"

namespace platform {
class Engine;
}

namespace content {

// The scene "KickOffScene" between the menus and the match: both teams' kits on show,
// outfield and keeper, side by side on a strip of grass, under both teams' flags and names,
// with the control that kicks off the match.
class KickOffSceneBuilder {
public:
    static constexpr const char* name = game::SceneNames::kickOff;
    static void build(platform::Engine& engine);
};

}  // namespace content
