#pragma once

#include <functional>
#include <memory>
#include <string>

union SDL_Event;

namespace platform {

// The desktop window: SDL2 with an OpenGL ES 3.0 context. Refuses to open on SDL's
// offscreen or dummy video drivers, which SDL picks silently when there is no display:
// a game in an invisible window would look like a hang.
class SdlWindow {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        std::string title = "Touchline Cup";
    };

    static std::unique_ptr<SdlWindow> open(const Options& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Drawable size in pixels (may differ from the window size on high-density screens).
    int drawableWidth() const;
    int drawableHeight() const;
    // Hands every pending event to the handler; false once the window was asked to close.
    bool pollEvents(const std::function<void(const SDL_Event&)>& handler);
    void swap();

private:
    SdlWindow() = default;
    void* window_ = nullptr;
    void* context_ = nullptr;
    bool open_ = true;
};

}  // namespace platform
