#pragma once

#include "platform/core/Vec2.h"
#include "platform/input/Key.h"

#include <vector>

namespace platform {
class DesktopControls;
class Engine;
class GameObject;
class Transform;
}  // namespace platform

namespace app {

// Plays the human's side of a headless match through the controls a person has: it
// deflects the joystick and holds the on-screen buttons (through DesktopControls), and
// never touches the players directly. Simple on purpose: run at the goal with the ball,
// shoot from shooting range, pass when pressed, tackle a computer holder close by, and
// take the kick-off. Call once before each frame.
class Autopilot {
public:
    Autopilot(platform::Engine& engine, platform::DesktopControls& controls);
    void drive();

private:
    struct View {
        platform::Transform* ball = nullptr;
        platform::Transform* owner = nullptr;
        platform::Transform* controlled = nullptr;
    };
    View look() const;
    void steerToward(platform::Vec2 worldDirection, bool firstHalf);
    void hold(platform::Key key, bool down);
    void attack(const View& v, bool firstHalf);
    void defend(const View& v);
    void release();
    bool computerNear(const platform::Transform& who, float distance) const;

    platform::Engine& engine_;
    platform::DesktopControls& controls_;
    int shootFrames_ = 0;
    int passFrames_ = 0;
    bool held_[static_cast<int>(platform::Key::Count)] = {};
    mutable std::vector<platform::GameObject*> found_;
};

}  // namespace app
