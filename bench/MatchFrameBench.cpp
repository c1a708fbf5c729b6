#include "AllocationCounter.h"
#include "app/Autopilot.h"
#include "app/GameSystems.h"
#include "content/scenes/MatchSceneBuilder.h"
#include "platform/animation/ModelPosing.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/window/DesktopControls.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace platform;

namespace {

// One headless frame of live play in the real match scene: both teams, the ball, the
// goals, the crowd, the audio manager and the clock, with the autopilot on the controls.
// Posed, every model is posed as for a window (the players' every part, the crowd), without
// the drawing.
void runMatchSceneFrames(benchmark::State& state, bool posed) {
    Engine engine;
    if (posed) ModelPosing::enable(engine);
    app::AppOptions options;
    options.dataDir = (std::filesystem::temp_directory_path() / "touchline-bench").string();
    options.scene = content::MatchSceneBuilder::name;
    std::string error;
    if (!app::startGame(engine, options, std::make_unique<SilentAudioBackend>(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    app::Autopilot autopilot(engine, *engine.system<DesktopControls>());
    // Past the kick-off, into open play.
    for (int i = 0; i < 600; ++i) {
        autopilot.drive();
        engine.step(1.0f / 60);
    }
    long before = allocations.load();
    for (auto _ : state) {
        autopilot.drive();
        engine.step(1.0f / 60);
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(engine.objects().size());
}

// A fixed count, well inside the first half: left to choose its own, the benchmark ran so many
// frames that most came after the final whistle, when nothing plays.
constexpr int liveFrames = 3000;

void BM_MatchSceneFrameHeadless(benchmark::State& state) { runMatchSceneFrames(state, false); }
BENCHMARK(BM_MatchSceneFrameHeadless)->Unit(benchmark::kMicrosecond)->Iterations(liveFrames);

void BM_MatchSceneFramePosed(benchmark::State& state) { runMatchSceneFrames(state, true); }
BENCHMARK(BM_MatchSceneFramePosed)->Unit(benchmark::kMicrosecond)->Iterations(liveFrames);

}  // namespace
