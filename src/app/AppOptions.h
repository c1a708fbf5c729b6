#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asked for.
struct AppOptions {
    bool headless = false;
    bool demo = false;                 // headless: play a whole match and print its report
    bool cup = false;                  // with demo: a whole international cup instead
    bool showHelp = false;
    bool fullscreen = false;
    bool quickHalf = false;            // one game second per frame
    int width = 1280;
    int height = 720;
    std::string screenshot;            // render one frame offscreen to this PNG and stop
    int frames = 600;                  // headless frames to run
    std::optional<std::uint64_t> seed;  // repeatable runs
    std::string dataDir;               // settings store folder; empty: the user's data folder
    std::string scene;                 // scene to start in; empty: the start-up scene

    // Parses argv; on a bad option returns nothing and fills error.
    static std::optional<AppOptions> parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
};

}  // namespace app
