#include "app/ScreenshotRunner.h"

#include "app/GameSystems.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/gles/EglOffscreenContext.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/gles/PngWriter.h"

#include <cstdio>

namespace app {

using namespace platform;

namespace {
// Long enough for the scene to settle: players in place, cameras arrived, clips posed.
constexpr int settleFrames = 30;
}  // namespace

int ScreenshotRunner::run() {
    std::string error;
    auto context = EglOffscreenContext::create(options_.width, options_.height, error);
    if (!context) {
        std::fprintf(stderr, "touchline: cannot render offscreen: %s\n", error.c_str());
        return 1;
    }
    Engine engine;
    GlesRenderer* gl = nullptr;
    if (!startGame(engine, options_, std::make_unique<SilentAudioBackend>(), error) ||
        !(gl = addRenderer(engine, error))) {
        std::fprintf(stderr, "touchline: %s\n", error.c_str());
        return 1;
    }
    gl->setSurface(options_.width, options_.height, context->framebuffer());
    for (int i = 0; i < settleFrames; ++i) engine.step(1.0f / 60);
    std::vector<std::uint8_t> pixels = gl->readPixels();
    if (!writePng(options_.screenshot, options_.width, options_.height, pixels.data(), true, error)) {
        std::fprintf(stderr, "touchline: %s\n", error.c_str());
        return 1;
    }
    std::printf("wrote %s (%dx%d)\n", options_.screenshot.c_str(), options_.width, options_.height);
    return 0;
}

}  // namespace app
