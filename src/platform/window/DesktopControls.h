#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Vec2.h"
#include "platform/input/Key.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Engine;
class GameObject;
class Input;
class TouchJoystick;

// Plays a touch game from a keyboard or a gamepad: steering keys and the gamepad's stick
// deflect the on-screen joystick, and each bound key holds a finger on its on-screen button
// for as long as it is down, so the game's own touch logic runs unchanged on every device.
//
// The shell feeds raw key and stick events here (not to Input); this system passes keys on
// and, in the input phase before Input's own, turns them into fingers and deflection. It
// must therefore be added before Input, which it finds when it needs it.
class DesktopControls : public EngineSystem {
public:
    // Where a button is now, in screen pixels from the bottom-left; nothing while the game
    // shows no such button.
    using ButtonPoint = std::function<std::optional<Vec2>()>;

    static constexpr int firstVirtualFinger = 1000;

    explicit DesktopControls(Engine& engine, std::string joystickName = "Single Joystick");

    void bindButton(Key key, ButtonPoint point);
    void keyEvent(Key key, bool down);
    // The gamepad's left stick, each axis in [-1, 1], y up.
    void gamepadStick(Vec2 deflection) { gamepadStick_ = deflection; }
    // Every finger and key lets go: the window lost focus, and nothing may stay stuck.
    void focusLost();

    void beginFrame() override;
    void objectDestroyed(GameObject& object) override;

private:
    struct Binding {
        Key key;
        ButtonPoint point;
        bool fingerDown = false;
    };
    Vec2 steering() const;
    void steerJoystick();
    // The joystick found by name, kept while its object is shown and not destroyed, so a
    // frame does not search the scene.
    TouchJoystick* joystick();
    bool held(Key k) const { return held_[static_cast<std::size_t>(k)]; }
    Input* input();

    Engine& engine_;
    std::string joystickName_;
    std::vector<Binding> bindings_;
    Input* input_ = nullptr;
    TouchJoystick* joystick_ = nullptr;
    std::array<bool, keyCount> held_{};
    Vec2 gamepadStick_;
    bool steered_ = false;
};

}  // namespace platform
