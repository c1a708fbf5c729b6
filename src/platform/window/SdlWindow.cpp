/*
 * Opens the SDL window with its OpenGL ES context, reports its size in pixels, and drains events
 * and swaps buffers for the frame loop. open() builds in a fixed order of subsystems, attributes,
 * window and context, and the destructor undoes it in reverse. Each failure in open() returns null
 * with a reason in error.
 */
#include "platform/window/SdlWindow.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

bool hasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x11 && *x11) || (wayland && *wayland);
}

bool isInvisibleDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const Options& options, std::string& error) {
    const std::string noDisplay =
        "there is no display to open a window on; run headless instead: --headless --demo plays a "
        "whole match in the terminal, --screenshot FILE renders a frame to a PNG";
    if (!hasDisplay()) {
        error = noDisplay;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("cannot start SDL's video: ") + SDL_GetError();
        return nullptr;
    }
    // SDL picks its driver during initialization, so this check can only follow it, and must shut
    // the subsystems down again because no SdlWindow exists yet to do so.
    if (isInvisibleDriver(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
        error = noDisplay;
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a finger is a touch, not also a mouse
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // From here an early return cleans up through the destructor, which copes with a missing
    // window or context. The private constructor rules out std::make_unique.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(static_cast<SDL_Window*>(w->window_));
    if (!w->context_) {
        error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    // Asks for swaps to wait for the display's refresh; the result is not checked, so a driver
    // that refuses still gives a window.
    SDL_GL_SetSwapInterval(1);
    return w;
}

SdlWindow::~SdlWindow() {
    // The context goes before the window it was created for.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

int SdlWindow::drawableWidth() const {
    int w = 0, h = 0;
    // Asked afresh on each call, so a resize or a move to another screen shows at once.
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    return w;
}

int SdlWindow::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    return h;
}

bool SdlWindow::pollEvents(const std::function<void(const SDL_Event&)>& handler) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The quit event still reaches the handler and the queue is still emptied. Nothing sets
        // open_ back to true, so later calls also return false.
        if (e.type == SDL_QUIT) open_ = false;
        handler(e);
    }
    return open_;
}

void SdlWindow::swap() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_)); }

}  // namespace platform
