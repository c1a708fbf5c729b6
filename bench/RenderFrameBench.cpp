#include "app/GameSystems.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/gles/EglOffscreenContext.h"
#include "platform/gles/GlesRenderer.h"

#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <cstdlib>
#include <filesystem>

using namespace platform;

namespace {

// One frame of the real match scene, as the TV camera shows it at kick-off, drawn offscreen
// at 1280x720: the stadium, both teams, the crowd and the shadow pass.
void BM_MatchSceneFrameOffscreen1280x720(benchmark::State& state) {
    std::string error;
    auto context = EglOffscreenContext::create(1280, 720, error);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine engine;
    app::AppOptions options;
    options.dataDir = (std::filesystem::temp_directory_path() / "touchline-bench").string();
    if (!app::installGameSystems(engine, options, std::make_unique<SilentAudioBackend>(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto made = GlesRenderer::create(engine, error);
    if (!made) {
        state.SkipWithError(error.c_str());
        return;
    }
    GlesRenderer& renderer = engine.adoptSystem(std::move(made));
    renderer.setSurface(1280, 720, context->framebuffer());
    engine.loadScene("MatchScene");
    for (int i = 0; i < 3; ++i) engine.step(1.0f / 60);
    for (auto _ : state) {
        engine.step(1.0f / 60);
        glFinish();  // count the drawing, not just the queueing of it
    }
    state.counters["draw calls"] = renderer.drawCalls();
    state.counters["objects"] = static_cast<double>(engine.objects().size());
}
BENCHMARK(BM_MatchSceneFrameOffscreen1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
