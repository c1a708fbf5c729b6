#include "platform/core/Engine.h"
#include "platform/gles/EglOffscreenContext.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"

#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

using namespace platform;

namespace {

// A stand-in for a match: a pitch, 22 players of ten parts each, a ball, and a crowd of
// 1200 spectators in stands along both touch lines, seen from the TV camera.
void buildReferenceScene(Engine& engine) {
    auto grass = std::make_shared<Material>("grass", Color{0.25f, 0.6f, 0.25f});
    auto home = std::make_shared<Material>("home", Color{0.9f, 0.1f, 0.1f});
    auto away = std::make_shared<Material>("away", Color{0.1f, 0.2f, 0.9f});
    auto crowd = std::make_shared<Material>("crowd", Color{0.8f, 0.7f, 0.2f});
    GameObject& pitch = engine.createObject("pitch");
    pitch.transform().setLocalScale({120, 0.1f, 80});
    pitch.addComponent<MeshRenderer>(MeshFactory::box(), grass);
    auto limb = MeshFactory::capsule(0.1f, 0.8f, 10, 3);
    for (int p = 0; p < 22; ++p) {
        GameObject& player = engine.createObject("player");
        player.transform().setPosition({-50.0f + 4.5f * p, 0, (p % 5) * 12.0f - 24});
        for (int part = 0; part < 10; ++part) {
            GameObject& limbObject = engine.createObject("part", &player.transform());
            limbObject.transform().setLocalPosition({(part % 3) * 0.15f, 0.2f * part, 0});
            limbObject.addComponent<MeshRenderer>(limb, p < 11 ? home : away);
        }
    }
    auto body = MeshFactory::box({0.4f, 0.8f, 0.3f});
    for (int s = 0; s < 1200; ++s) {
        GameObject& fan = engine.createObject("fan");
        float side = s % 2 ? 1.0f : -1.0f;
        fan.transform().setPosition({-60.0f + (s / 2 % 120) * 1.0f, 1.0f + (s / 240) * 0.8f, side * (45 + s / 240)});
        fan.addComponent<MeshRenderer>(body, crowd);
    }
    GameObject& cam = engine.createObject("Main Camera");
    cam.transform().setPosition({0, 25, -60});
    cam.transform().lookAt({0, 0, 0});
    cam.addComponent<Camera>();
}

void BM_RenderFrameOffscreen1280x720(benchmark::State& state) {
    std::string error;
    auto context = EglOffscreenContext::create(1280, 720, error);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine engine;
    RenderWorld::of(engine);
    auto made = GlesRenderer::create(engine, error);
    if (!made) {
        state.SkipWithError(error.c_str());
        return;
    }
    GlesRenderer& renderer = engine.adoptSystem(std::move(made));
    renderer.setSurface(1280, 720, context->framebuffer());
    buildReferenceScene(engine);
    engine.step(1.0f / 60);
    for (auto _ : state) {
        engine.step(1.0f / 60);
        glFinish();  // count the drawing, not just the queueing of it
    }
    state.counters["draw calls"] = renderer.drawCalls();
}
BENCHMARK(BM_RenderFrameOffscreen1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
