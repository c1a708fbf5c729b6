#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Vec2.h"
#include "platform/input/Key.h"
#include "platform/input/KeyStates.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchEvent.h"
#include "platform/input/TouchTracker.h"

#include <vector>

namespace platform {

class TouchJoystick;

// Touches, keys and the screen size, as the game reads them during a frame.
//
// Whoever drives the engine (the window, the headless runner, a test) feeds finger and key
// events between frames; they take effect in beginFrame, the input phase of the frame,
// where the touch joysticks follow their fingers too. Add the Input system before building
// any scene, so the joysticks of the scene find it:
//     Input& input = engine.addSystem<Input>();
class Input : public EngineSystem {
public:
    static constexpr int defaultScreenWidth = 1280;
    static constexpr int defaultScreenHeight = 720;

    Input();

    // Feeding, between frames. Positions are screen pixels, origin bottom-left; finger ids
    // are 0 or more and may be reused once their finger has lifted.
    void pressTouch(int fingerId, Vec2 position) { touches_.press(fingerId, position); }
    void moveTouch(int fingerId, Vec2 position) { touches_.move(fingerId, position); }
    void releaseTouch(int fingerId) { touches_.release(fingerId); }
    void cancelTouch(int fingerId) { touches_.cancel(fingerId); }
    // Every finger that is down is cancelled: the window lost focus.
    void cancelAllTouches() { touches_.cancelAll(); }
    void setKey(Key key, bool down) { keys_.set(key, down); }
    // A size below one pixel is refused with a log line.
    void setScreenSize(int width, int height);

    // Reading, during a frame.
    int touchCount() const { return static_cast<int>(touches_.touches().size()); }
    // An index outside [0, touchCount()) is logged and reads as a cancelled touch.
    const Touch& touch(int index) const;
    // In the order the fingers went down.
    const std::vector<Touch>& touches() const { return touches_.touches(); }
    // This frame's touch changes in the order they happened; the GUI runs a pass for each.
    const std::vector<TouchEvent>& touchEvents() const { return touches_.events(); }
    bool getKey(Key key) const { return keys_.held(key); }
    // True only in the frame the key went down.
    bool getKeyDown(Key key) const { return keys_.pressed(key); }
    // The phone's back key, Escape on desktops, went down this frame.
    bool backKeyDown() const { return keys_.pressed(Key::Escape); }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    Vec2 screenSize() const { return {static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)}; }

    // Joystick side: a touch joystick joins when it is added to an object.
    void addJoystick(TouchJoystick& joystick);

    void beginFrame() override;
    void objectDestroyed(GameObject& object) override;

private:
    TouchTracker touches_;
    KeyStates keys_;
    std::vector<TouchJoystick*> joysticks_;
    int screenWidth_ = defaultScreenWidth;
    int screenHeight_ = defaultScreenHeight;
};

}  // namespace platform
