#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asked for.
struct AppOptions {
    static constexpr int defaultHeadlessFrames = 600;
    static constexpr int defaultScreenshotFrames = 30;

    bool headless = false;
    bool demo = false;                 // headless: play a whole match and print its report
    bool cup = false;                  // with demo: a whole international cup instead
    bool showHelp = false;
    bool fullscreen = false;
    bool quickHalf = false;            // one game second per frame
    bool eagerKeeper = false;          // the human's keeper dives at any ball near him
    int width = 1280;
    int height = 720;
    std::string screenshot;            // render a frame offscreen to this PNG and stop
    // Headless: the frames to run; screenshot: the frames before the picture.
    std::optional<int> frames;
    std::optional<std::uint64_t> seed;  // repeatable runs
    std::string dataDir;               // settings store folder; empty: the user's data folder
    std::string scene;                 // scene to start in; empty: the start-up scene

    // Parses argv for a game with these scenes. On a bad option, a bad value or a combination
    // that cannot be honoured, returns nothing and says why in error.
    static std::optional<AppOptions> parse(const std::vector<std::string>& args,
                                           const std::vector<std::string>& sceneNames, std::string& error);
    static std::string usage(const std::vector<std::string>& sceneNames);
};

}  // namespace app
