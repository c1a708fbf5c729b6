#include "app/WindowedApp.h"

#include "app/GameSystems.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/input/Input.h"
#include "platform/window/DesktopControls.h"
#include "platform/window/SdlAudioBackend.h"
#include "platform/window/SdlEventPump.h"
#include "platform/window/SdlWindow.h"

#include <SDL2/SDL.h>

#include <cstdio>

namespace app {

using namespace platform;

int WindowedApp::run() {
    std::string error;
    auto window = SdlWindow::open({options_.width, options_.height, options_.fullscreen, "Touchline Cup"}, error);
    if (!window) {
        std::fprintf(stderr, "touchline: %s\n", error.c_str());
        return 1;
    }
    Engine engine;
    if (options_.seed) engine.random().seed(*options_.seed);
    if (!installGameSystems(engine, options_, std::make_unique<SdlAudioBackend>(), error)) {
        std::fprintf(stderr, "touchline: %s\n", error.c_str());
        return 1;
    }
    auto renderer = GlesRenderer::create(engine, error);
    if (!renderer) {
        std::fprintf(stderr, "touchline: %s\n", error.c_str());
        return 1;
    }
    GlesRenderer& gl = engine.adoptSystem(std::move(renderer));
    Input& input = *engine.system<Input>();
    SdlEventPump pump(input, *engine.system<DesktopControls>(), *window);
    if (std::string scene = startScene(engine, options_); !scene.empty()) engine.loadScene(scene);

    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!engine.quitRequested() && window->pollEvents([&](const SDL_Event& e) { pump.handle(e); })) {
        input.setScreenSize(window->drawableWidth(), window->drawableHeight());
        gl.setSurface(window->drawableWidth(), window->drawableHeight(), 0);
        Uint64 now = SDL_GetPerformanceCounter();
        engine.step(static_cast<float>((now - last) / ticksPerSecond));
        last = now;
        window->swap();
    }
    return 0;
}

}  // namespace app
