#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// One seeded run of the whole game, headless, from the start-up screen on, played by a
// RandomPlayer, with PlayInvariants checked after every frame. A failure names its seed and
// frame; the same seed replays it exactly.
class SoakRunner {
public:
    struct Failure {
        long frame = 0;
        std::string what;
    };
    struct Result {
        long frames = 0;
        std::optional<Failure> failure;
        // The scenes the run went through, for seeing how far random play got.
        int sceneLoads = 0;
    };

    // dataFolder keeps the run's settings apart from the player's own.
    static Result run(std::uint64_t seed, long frames, const std::string& dataFolder);
};

}  // namespace app
