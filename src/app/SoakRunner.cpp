/*
 * Starts the game with silent sound and steps it in a loop, feeding random input before each step
 * and checking the invariants after it. The seed goes both to the game's options and to the random
 * player, and the step length is constant, so it does not vary with the speed of the machine.
 */
#include "app/SoakRunner.h"

#include "app/GameSystems.h"
#include "app/PlayInvariants.h"
#include "app/RandomPlayer.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace app {

namespace {
constexpr float frameSeconds = 1.0f / 60.0f;
}  // namespace

SoakRunner::Result SoakRunner::run(std::uint64_t seed, long frames, const std::string& dataFolder) {
    Result result;
    resetGameToStartOfRun();
    AppOptions options;
    options.headless = true;
    options.seed = seed;
    options.dataDir = dataFolder;
    // Every other run has quick halves, so that random play reaches the end of a half.
    options.quickHalf = seed % 2 == 1;
    platform::Engine engine;
    std::string error;
    if (!startGame(engine, options, std::make_unique<platform::SilentAudioBackend>(), error)) {
        result.failure = Failure{0, "the game did not start: " + error};
        return result;
    }
    platform::Input& input = *engine.system<platform::Input>();
    RandomPlayer player(seed);
    PlayInvariants invariants;
    std::string scene;
    for (; result.frames < frames; ++result.frames) {
        player.play(input, input.screenSize());
        engine.step(frameSeconds);
        // The name starts empty, so the first named scene counts as a load too; a scene loaded
        // again under the same name does not.
        if (engine.currentSceneName() != scene) {
            scene = engine.currentSceneName();
            ++result.sceneLoads;
        }
        // The failing frame is left out of the total: a rule broken on the third step gives frame
        // 2 and frames 2.
        if (auto broken = invariants.check(engine)) {
            result.failure = Failure{result.frames, "in " + scene + ": " + *broken};
            return result;
        }
    }
    return result;
}

}  // namespace app
