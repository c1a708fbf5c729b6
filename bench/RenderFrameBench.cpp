#include "app/GameSystems.h"
#include "content/scenes/MatchSceneBuilder.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/gles/EglOffscreenContext.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/gles/ShaderProgram.h"

#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <vector>

using namespace platform;

namespace {

constexpr int width = 1280;
constexpr int height = 720;

// The floor of a frame on this machine: what every frame pays whatever it draws.
const char* quadVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* quadFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv); }
)";

// CPU seconds of the whole process, every thread: the renderer's own threads draw most of a
// frame, and on a shared machine their work is steadier to compare than the wall clock.
double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Reports the process's CPU time a frame, all threads together, in milliseconds.
void countAllThreadsCpu(benchmark::State& state, double cpuSecondsBefore) {
    state.counters["all threads CPU ms"] =
        1000 * (processCpuSeconds() - cpuSecondsBefore) / static_cast<double>(state.iterations());
}

void readBack(std::vector<unsigned char>& pixels) {
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

// Sets up the game in the match scene with the renderer drawing into the context, as the
// window would.
GlesRenderer* startDrawnGame(Engine& engine, EglOffscreenContext& context, std::string& error) {
    app::AppOptions options;
    options.dataDir = (std::filesystem::temp_directory_path() / "touchline-bench").string();
    options.scene = content::MatchSceneBuilder::name;
    if (!app::startGame(engine, options, std::make_unique<SilentAudioBackend>(), error)) return nullptr;
    GlesRenderer* renderer = app::addRenderer(engine, error);
    if (renderer) renderer->setSurface(width, height, context.framebuffer());
    return renderer;
}

// From an empty engine to the first drawn frame of the match, as a window starts (the
// offscreen context stands in for the window's).
void BM_StartUpToFirstDrawnMatchFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        std::string error;
        auto context = EglOffscreenContext::create(width, height, error);
        Engine engine;
        if (!context || !startDrawnGame(engine, *context, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine.step(1.0f / 60);
        glFinish();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }
}
// First, so that it pays for the content kit as a fresh start does.
BENCHMARK(BM_StartUpToFirstDrawnMatchFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// A bare frame: clear, one full-screen textured quad, read back.
void BM_BareFrameOffscreen1280x720(benchmark::State& state) {
    std::string error;
    auto context = EglOffscreenContext::create(width, height, error);
    ShaderProgram quad;
    if (!context || !quad.build(quadVertex, quadFragment, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<unsigned char> texels(256 * 256 * 4);
    for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<unsigned char>(i * 7);
    unsigned texture = 0, vertexArray = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenVertexArrays(1, &vertexArray);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, context->framebuffer());
    glViewport(0, 0, width, height);
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        glClearColor(0.1f, 0.2f, 0.3f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        quad.use();
        glBindVertexArray(vertexArray);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        readBack(pixels);
    }
    countAllThreadsCpu(state, cpuBefore);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteTextures(1, &texture);
}
BENCHMARK(BM_BareFrameOffscreen1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame of the real match scene, as the TV camera shows it at kick-off, drawn offscreen
// at 1280x720 and read back: the stadium, both teams, the crowd and the shadow pass. It starts
// a second in, once the stands have joined the stage's shadow map, as in the rest of a match.
void BM_MatchFrameOffscreen1280x720(benchmark::State& state) {
    std::string error;
    auto context = EglOffscreenContext::create(width, height, error);
    Engine engine;
    GlesRenderer* renderer = context ? startDrawnGame(engine, *context, error) : nullptr;
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 60; ++i) engine.step(1.0f / 60);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        engine.step(1.0f / 60);
        readBack(pixels);
    }
    countAllThreadsCpu(state, cpuBefore);
    state.counters["draw calls"] = renderer->drawCalls();
    state.counters["objects"] = static_cast<double>(engine.objects().size());
}
BENCHMARK(BM_MatchFrameOffscreen1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
