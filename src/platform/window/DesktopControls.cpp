/*
 * Keeps a table of which keys are down and turns it, once a frame, into virtual touches and
 * joystick deflection. keyEvent() updates the table and passes the key to Input at once, while
 * beginFrame() compares the table with each binding's fingerDown to press or release its finger,
 * then steers. The pointers to Input and the joystick are looked up when needed and kept.
 */
#include "platform/window/DesktopControls.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/TouchJoystick.h"

#include <cmath>

namespace platform {

namespace {
// A gamepad stick this close to the centre is at rest; sticks rarely read exactly zero.
constexpr float stickDeadZone = 0.2f;
}  // namespace

DesktopControls::DesktopControls(Engine& engine, std::string joystickName)
    : engine_(engine), joystickName_(std::move(joystickName)) {
    bindings_.reserve(8);
}

Input* DesktopControls::input() {
    if (!input_) input_ = engine_.system<Input>();
    return input_;
}

TouchJoystick* DesktopControls::joystick() {
    // A cached joystick that is hidden is looked up again by name on each call until a usable one
    // turns up.
    if (joystick_ && joystick_->gameObject().activeInHierarchy() && !joystick_->gameObject().isDestroyed())
        return joystick_;
    GameObject* object = engine_.find(joystickName_);
    joystick_ = object ? object->getComponent<TouchJoystick>() : nullptr;
    return joystick_;
}

// Without this the cached pointer would outlive its object, and joystick() reads through it before
// anything else.
void DesktopControls::objectDestroyed(GameObject& object) {
    if (joystick_ && &joystick_->gameObject() == &object) joystick_ = nullptr;
}

void DesktopControls::bindButton(Key key, ButtonPoint point) { bindings_.push_back({key, std::move(point)}); }

void DesktopControls::keyEvent(Key key, bool down) {
    held_[static_cast<std::size_t>(key)] = down;
    if (Input* in = input()) in->setKey(key, down);
}

void DesktopControls::focusLost() {
    // Going through keyEvent() tells Input about each release as well as clearing the table.
    for (std::size_t k = 0; k < keyCount; ++k)
        if (held_[k]) keyEvent(static_cast<Key>(k), false);
    for (Binding& b : bindings_) b.fingerDown = false;
    gamepadStick_ = {};
    if (Input* in = input()) in->cancelAllTouches();
}

Vec2 DesktopControls::steering() const {
    // Opposite keys cancel to 0; right with up gives (1, 1), normalized to about (0.71, 0.71) so
    // diagonals are no stronger. Keys win over the stick.
    Vec2 keys{static_cast<float>((held(Key::RightArrow) || held(Key::D)) - (held(Key::LeftArrow) || held(Key::A))),
              static_cast<float>((held(Key::UpArrow) || held(Key::W)) - (held(Key::DownArrow) || held(Key::S)))};
    if (keys.x != 0 || keys.y != 0) return keys.normalized();
    return gamepadStick_.magnitude() > stickDeadZone ? gamepadStick_ : Vec2{};
}

void DesktopControls::steerJoystick() {
    TouchJoystick* stick = joystick();
    if (!stick) return;
    Vec2 s = steering();
    if (s.x != 0 || s.y != 0) {
        stick->setDeflectionOverride(s);
        steered_ = true;
    } else if (steered_) {
        // Cleared once, when steering stops, so idle frames leave the joystick to real touches.
        stick->clearDeflectionOverride();
        steered_ = false;
    }
}

void DesktopControls::beginFrame() {
    Input* in = input();
    if (!in) return;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        Binding& b = bindings_[i];
        // The binding's index fixes its finger, so the third binding holds 1002 and bindings must
        // keep their order.
        const int finger = firstVirtualFinger + static_cast<int>(i);
        if (held(b.key) && !b.fingerDown) {
            // With no button on screen fingerDown stays false, so a key still held presses as soon
            // as the button appears.
            if (std::optional<Vec2> p = b.point()) {
                in->pressTouch(finger, *p);
                b.fingerDown = true;
            }
        } else if (!held(b.key) && b.fingerDown) {
            in->releaseTouch(finger);
            b.fingerDown = false;
        }
    }
    steerJoystick();
}

}  // namespace platform
