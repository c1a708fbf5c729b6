#include "app/ScreenshotRunner.h"

#include "app/GameSystems.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/gles/EglOffscreenContext.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/gles/PngWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace app {

using namespace platform;

namespace {

// Opens the file the way the picture will be written, so the system says what is wrong before
// anything is rendered; a file already there is left as it is, and none is left behind.
bool canWrite(const std::string& path, std::string& reason) {
    std::error_code ignored;
    const bool existed = std::filesystem::exists(path, ignored);
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) {
        reason = std::strerror(errno);
        return false;
    }
    std::fclose(file);
    if (!existed) std::filesystem::remove(path, ignored);
    return true;
}

}  // namespace

int ScreenshotRunner::run() {
    std::string error;
    if (!canWrite(options_.screenshot, error)) {
        std::fprintf(stderr, "touchline: cannot write the screenshot to %s: %s\n", options_.screenshot.c_str(),
                     error.c_str());
        return 2;
    }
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
    // By default long enough for the scene to settle: players in place, cameras arrived, clips posed.
    const int frames = options_.frames.value_or(AppOptions::defaultScreenshotFrames);
    for (int i = 0; i < frames; ++i) engine.step(1.0f / 60);
    std::vector<std::uint8_t> pixels = gl->readPixels();
    if (!writePng(options_.screenshot, options_.width, options_.height, pixels.data(), true, error)) {
        std::fprintf(stderr, "touchline: %s\n", error.c_str());
        return 1;
    }
    std::printf("wrote %s (%dx%d)\n", options_.screenshot.c_str(), options_.width, options_.height);
    return 0;
}

}  // namespace app
