#pragma once

namespace platform {
class Engine;
}

namespace content {

// The scene "KickOffScene" between the menus and the match: both teams' kits on show,
// outfield and keeper, side by side on a strip of grass.
class KickOffSceneBuilder {
public:
    static constexpr const char* name = "KickOffScene";
    static void build(platform::Engine& engine);
};

}  // namespace content
