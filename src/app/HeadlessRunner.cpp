/*
 * Starts the game with silent audio and steps it a fixed number of frames, or fewer if the game
 * asks to quit, then prints how fast it ran.
 */
#include "app/HeadlessRunner.h"

#include "app/GameSystems.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"

#include <chrono>
#include <cstdio>

namespace app {

namespace {
constexpr float frameSeconds = 1.0f / 60.0f;
}

int HeadlessRunner::run() {
    platform::Engine engine;
    std::string error;
    if (!startGame(engine, options_, std::make_unique<platform::SilentAudioBackend>(), error)) {
        std::fprintf(stderr, "touchline: %s\n", error.c_str());
        return 1;
    }
    auto started = std::chrono::steady_clock::now();
    int frames = 0;
    const int frameCount = options_.frames.value_or(AppOptions::defaultHeadlessFrames);
    while (frames < frameCount && !engine.quitRequested()) {
        engine.step(frameSeconds);
        ++frames;
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The frame count printed is the number really stepped. If 600 frames cover 10 simulated
    // seconds in 0.5 s of real time, the speed is 20; a measured time of zero prints 0 instead of
    // dividing by it.
    std::printf("frames %d, simulated %.1f s, %.0f simulated seconds per second\n", frames,
                engine.clock().time(), wall > 0 ? engine.clock().time() / wall : 0.0);
    return 0;
}

}  // namespace app
