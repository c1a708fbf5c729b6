/*
 * Gathers touches, keys, joysticks and the screen size into one frame's input. Events fed between
 * frames wait in the tracker and the key states until beginFrame takes them over, after which the
 * joysticks read the fresh touches. The joysticks are plain pointers, dropped in objectDestroyed.
 */
#include "platform/input/Input.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/TouchJoystick.h"

#include <algorithm>
#include <string>

namespace platform {

Input::Input() { joysticks_.reserve(4); }

void Input::setScreenSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::error("screen size " + std::to_string(width) + "x" + std::to_string(height) + " refused; keeping " +
                   std::to_string(screenWidth_) + "x" + std::to_string(screenHeight_));
        return;
    }
    screenWidth_ = width;
    screenHeight_ = height;
}

const Touch& Input::touch(int index) const {
    // Static, so the returned reference outlives the call; its id of -1 matches no real finger, as
    // those start at 0.
    static constexpr Touch none{-1, {}, {}, TouchPhase::Canceled};
    if (index >= 0 && index < touchCount()) return touches_.touches()[static_cast<std::size_t>(index)];
    Log::error("touch " + std::to_string(index) + " asked for, but there are " + std::to_string(touchCount()));
    return none;
}

void Input::addJoystick(TouchJoystick& joystick) { joysticks_.push_back(&joystick); }

void Input::beginFrame() {
    // The touches must advance before the joysticks follow them, or each stick would lag a frame
    // behind its finger.
    touches_.beginFrame();
    keys_.beginFrame();
    // An inactive joystick lets go each frame, so it does not come back still holding an old
    // finger.
    for (TouchJoystick* joystick : joysticks_) {
        if (joystick->isActiveAndEnabled())
            joystick->follow(touches_.touches());
        else
            joystick->letGo();
    }
}

void Input::objectDestroyed(GameObject& object) {
    std::erase_if(joysticks_, [&](TouchJoystick* j) { return &j->gameObject() == &object; });
}

}  // namespace platform
