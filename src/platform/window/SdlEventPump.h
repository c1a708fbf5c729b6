#pragma once

#include <cstdint>
#include <map>

union SDL_Event;

namespace platform {

class DesktopControls;
class Input;
class SdlWindow;

// Turns SDL's events into the game's input: fingers into touches, the left mouse button
// into one more touch, keys and gamepad buttons into keys (through DesktopControls, which
// also makes them fingers on the on-screen buttons), the gamepad's stick into steering.
// Losing focus lets go of everything.
class SdlEventPump {
public:
    SdlEventPump(Input& input, DesktopControls& controls, const SdlWindow& window);
    ~SdlEventPump();
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    void handle(const SDL_Event& event);

private:
    static constexpr int mouseFinger = 0;
    float toPixelsX(float windowX) const;
    float toPixelsY(float windowY) const;
    int fingerFor(std::int64_t sdlFinger);
    void releaseMouse();
    void gamepadButton(int button, bool down);
    void openGamepad(int deviceIndex);

    Input& input_;
    DesktopControls& controls_;
    const SdlWindow& window_;
    std::map<std::int64_t, int> fingers_;
    int nextFinger_ = 1;
    bool mouseDown_ = false;
    void* gamepad_ = nullptr;
    float stickX_ = 0, stickY_ = 0;
};

}  // namespace platform
