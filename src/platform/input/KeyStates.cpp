/*
 * Turns key events fed between frames into states that hold still during a frame. set writes only
 * the fed side, beginFrame copies it to the side that held and pressed read.
 */
#include "platform/input/KeyStates.h"

#include "platform/core/Log.h"

#include <string>

namespace platform {

bool KeyStates::valid(Key key) {
    // The enum's underlying type is unsigned, so the upper bound is the only one to test.
    if (static_cast<std::size_t>(key) < keyCount) return true;
    Log::error("there is no key number " + std::to_string(static_cast<int>(key)));
    return false;
}

void KeyStates::set(Key key, bool down) {
    if (!valid(key)) return;
    const auto k = static_cast<std::size_t>(key);
    // Key repeat sends downs for a key already down; they are not new presses.
    if (down && !fedDown_[k]) pressedSinceFrame_[k] = true;
    // Recording the release too lets a key released and pressed again between two frames count as
    // a new press.
    fedDown_[k] = down;
}

void KeyStates::beginFrame() {
    for (std::size_t k = 0; k < keyCount; ++k) {
        pressed_[k] = pressedSinceFrame_[k];
        held_[k] = fedDown_[k] || pressedSinceFrame_[k];
        // Cleared only after both states have used it; this ends a press after one frame.
        pressedSinceFrame_[k] = false;
    }
}

bool KeyStates::held(Key key) const { return valid(key) && held_[static_cast<std::size_t>(key)]; }

bool KeyStates::pressed(Key key) const { return valid(key) && pressed_[static_cast<std::size_t>(key)]; }

}  // namespace platform
