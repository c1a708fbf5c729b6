/*
 * Opens the window, starts the game with the SDL sound device, adds the renderer, then loops until
 * the engine asks to quit or the window's event polling returns false. Each turn hands events to
 * the pump, tells input and renderer the drawable size, steps the engine by the real time elapsed
 * and swaps the buffers. A failure before the loop is printed to stderr and gives exit code 1.
 */
#include "app/WindowedApp.h"

#include "app/GameSystems.h"
#include "devtools/ScreenMessage.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/gles/PngWriter.h"
#include "platform/store/SettingsStore.h"
#include "platform/input/Input.h"
#include "platform/window/DesktopControls.h"
#include "platform/window/SdlAudioBackend.h"
#include "platform/window/SdlEventPump.h"
#include "platform/window/SdlWindow.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace app {

using namespace platform;

namespace {

// P saves what is on screen into the data folder's screenshots, named by the time. Says where
// it went, or why it did not, in the log and for a moment on the screen.
std::string saveScreenshot(const GlesRenderer& gl, int width, int height, const std::filesystem::path& dataFolder) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char name[64];
    // With a four-digit year the name takes 29 characters and the terminator. A longer pattern
    // must still fit the 64, since strftime leaves the buffer undefined when it does not.
    std::strftime(name, sizeof name, "touchline-%Y%m%d-%H%M%S.png", std::localtime(&now));
    std::filesystem::path folder = dataFolder / "screenshots";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string error;
    std::vector<std::uint8_t> pixels = gl.readPixels();
    // If the folder could not be made, the short circuit skips the write and the reason comes from
    // ec; otherwise it is the one writePng left in error. A folder that exists already leaves ec
    // clear.
    if (ec || !writePng((folder / name).string(), width, height, pixels.data(), true, error)) {
        const std::string said = "the screenshot was not saved: " + (ec ? ec.message() : error);
        Log::error(said);
        return said;
    }
    const std::string said = "screenshot saved to " + (folder / name).string();
    Log::info(said);
    return said;
}

// Kept across scene loads, like the developer tools.
devtools::ScreenMessage& placeScreenMessage(Engine& engine) {
    GameObject& object = engine.createObject("ScreenMessage");
    engine.keepAcrossLoads(object);
    return object.addComponent<devtools::ScreenMessage>();
}

}  // namespace

int WindowedApp::run() {
    std::string error;
    auto window = SdlWindow::open({options_.width, options_.height, options_.fullscreen, "Touchline Cup"}, error);
    if (!window) {
        std::fprintf(stderr, "touchline: %s\n", error.c_str());
        return 1;
    }
    // Declared after the window and so destroyed before it: whatever the engine owns ends while
    // the window is still there.
    Engine engine;
    GlesRenderer* renderer = nullptr;
    // The renderer is added only once the game has started, and error holds the reason of
    // whichever step failed.
    if (!startGame(engine, options_, std::make_unique<SdlAudioBackend>(), error) ||
        !(renderer = addRenderer(engine, error))) {
        std::fprintf(stderr, "touchline: %s\n", error.c_str());
        return 1;
    }
    GlesRenderer& gl = *renderer;
    Input& input = *engine.system<Input>();
    SdlEventPump pump(input, *engine.system<DesktopControls>(), *window);
    devtools::ScreenMessage& message = placeScreenMessage(engine);

    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!engine.quitRequested() && window->pollEvents([&](const SDL_Event& e) { pump.handle(e); })) {
        input.setScreenSize(window->drawableWidth(), window->drawableHeight());
        gl.setSurface(window->drawableWidth(), window->drawableHeight(), 0);
        Uint64 now = SDL_GetPerformanceCounter();
        // The ticks are subtracted as integers before the division, so a large counter value costs
        // no precision. At 60 turns a second the step is about 0.0167.
        engine.step(static_cast<float>((now - last) / ticksPerSecond));
        last = now;
        // The pixels are read before the swap, because the back buffer's content is undefined
        // after it. The message is shown only after the reading, so it is not in its own picture.
        if (input.getKeyDown(Key::P))
            message.show(saveScreenshot(gl, window->drawableWidth(), window->drawableHeight(),
                                        engine.system<SettingsStore>()->folder()));
        window->swap();
    }
    return 0;
}

}  // namespace app
