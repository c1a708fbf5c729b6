/*
 * Translates each SDL event into calls on Input or DesktopControls. Mouse and finger positions are
 * converted to drawable pixels counted from the bottom-left and go straight to Input, while keys,
 * gamepad buttons and the stick go through DesktopControls. Between events it remembers the finger
 * numbering, whether the mouse is pressed, the last stick position and the one open gamepad.
 */
#include "platform/window/SdlEventPump.h"

#include "platform/core/Vec2.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/window/DesktopControls.h"
#include "platform/window/SdlWindow.h"

#include <SDL2/SDL.h>

#include <optional>

namespace platform {

namespace {

std::optional<Key> keyFor(SDL_Scancode code) {
    // Scancodes name physical positions, so WASD keeps its shape on other keyboard layouts. The
    // arithmetic needs Key to list A to Z consecutively: D is three past A in both.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    switch (code) {
        case SDL_SCANCODE_ESCAPE: case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_RETURN: return Key::Return;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_UP: return Key::UpArrow;
        case SDL_SCANCODE_DOWN: return Key::DownArrow;
        case SDL_SCANCODE_LEFT: return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT: return Key::RightArrow;
        default: return std::nullopt;
    }
}

// Gamepad buttons press the keys that the keyboard uses for the same action.
std::optional<Key> keyForGamepad(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return Key::J;               // pass
        case SDL_CONTROLLER_BUTTON_X: return Key::K;               // shoot
        case SDL_CONTROLLER_BUTTON_B: return Key::L;               // tackle
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::LeftShift;  // sprint
        case SDL_CONTROLLER_BUTTON_BACK: case SDL_CONTROLLER_BUTTON_START: return Key::Escape;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::UpArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::DownArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::LeftArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::RightArrow;
        default: return std::nullopt;
    }
}

// Scales SDL's signed 16-bit range so that 32767 becomes 1 and 16384 about 0.5.
float axis(Sint16 value) { return static_cast<float>(value) / 32767.0f; }

}  // namespace

SdlEventPump::SdlEventPump(Input& input, DesktopControls& controls, const SdlWindow& window)
    : input_(input), controls_(controls), window_(window) {
    // Stops at the first gamepad that really opens; one that fails leaves gamepad_ null and the
    // next index is tried.
    for (int i = 0; i < SDL_NumJoysticks() && !gamepad_; ++i) openGamepad(i);
}

SdlEventPump::~SdlEventPump() {
    if (gamepad_) SDL_GameControllerClose(static_cast<SDL_GameController*>(gamepad_));
}

void SdlEventPump::openGamepad(int deviceIndex) {
    // The first gamepad keeps its place: others plugged in later, or the same one announced again
    // by an event, are ignored.
    if (gamepad_ || !SDL_IsGameController(deviceIndex)) return;
    gamepad_ = SDL_GameControllerOpen(deviceIndex);
}

float SdlEventPump::toPixelsX(float windowX) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
    // Mouse positions come in window units, which differ from pixels on high-density screens: with
    // a window 1280 wide and a drawable of 2560, x 100 becomes 200. A zero size skips the
    // division.
    return w > 0 ? windowX * window_.drawableWidth() / w : windowX;
}

float SdlEventPump::toPixelsY(float windowY) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
    float y = h > 0 ? windowY * window_.drawableHeight() / h : windowY;
    return window_.drawableHeight() - y;  // touches count from the bottom
}

int SdlEventPump::fingerFor(std::int64_t sdlFinger) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    // SDL's finger ids can be any 64-bit value, so each new one gets a small number from 1 up,
    // apart from the mouse's 0 and the virtual fingers from 1000.
    return fingers_[sdlFinger] = nextFinger_++;
}

void SdlEventPump::releaseMouse() {
    // After a focus loss the flag is already false, so a late button-up does not release a touch
    // that was cancelled.
    if (!mouseDown_) return;
    input_.releaseTouch(mouseFinger);
    mouseDown_ = false;
}

void SdlEventPump::gamepadButton(int button, bool down) {
    if (std::optional<Key> k = keyForGamepad(button)) controls_.keyEvent(*k, down);
}

void SdlEventPump::handle(const SDL_Event& e) {
    const float w = static_cast<float>(window_.drawableWidth()), h = static_cast<float>(window_.drawableHeight());
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes the system send more key-downs; only the first one is a change.
            if (e.key.repeat) break;
            if (std::optional<Key> k = keyFor(e.key.keysym.scancode)) controls_.keyEvent(*k, e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A mouse event that SDL made from a finger is skipped, since the finger event already
            // makes its own touch.
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
            input_.pressTouch(mouseFinger, {toPixelsX(e.button.x), toPixelsY(e.button.y)});
            mouseDown_ = true;
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID)
                input_.moveTouch(mouseFinger, {toPixelsX(e.motion.x), toPixelsY(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) releaseMouse();
            break;
        case SDL_FINGERDOWN:
            // SDL gives finger positions as fractions from the top-left, so y is flipped before
            // scaling: 0.25 on a drawable 720 high becomes 540.
            input_.pressTouch(fingerFor(e.tfinger.fingerId), {e.tfinger.x * w, (1 - e.tfinger.y) * h});
            break;
        case SDL_FINGERMOTION:
            input_.moveTouch(fingerFor(e.tfinger.fingerId), {e.tfinger.x * w, (1 - e.tfinger.y) * h});
            break;
        case SDL_FINGERUP:
            input_.releaseTouch(fingerFor(e.tfinger.fingerId));
            // Erased only after the release has looked up its number. Once no finger is left the
            // numbering restarts at 1, so it does not climb over a long session.
            fingers_.erase(e.tfinger.fingerId);
            if (fingers_.empty()) nextFinger_ = 1;
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // For this event SDL's which is a device index, as openGamepad() expects, not an
            // instance id.
            openGamepad(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            gamepadButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = axis(e.caxis.value);
            // SDL's stick y grows downward and steering's grows upward, hence the sign.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = -axis(e.caxis.value);
            // The trigger is an axis from 0 to 32767, so it counts as pressed from about a quarter
            // of its travel.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) controls_.keyEvent(Key::LeftShift, e.caxis.value > 8000);
            // An event carries one axis only, so the other comes from the stored value; sending
            // just the new one would lose diagonals.
            controls_.gamepadStick({stickX_, stickY_});
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The commonest complaint about touch games: a control still held after the
                // player switched away.
                mouseDown_ = false;
                // These resets only forget the pump's own bookkeeping; focusLost() is what cancels
                // the touches in Input.
                fingers_.clear();
                nextFinger_ = 1;
                controls_.focusLost();
            }
            break;
        default:
            break;
    }
}

}  // namespace platform
