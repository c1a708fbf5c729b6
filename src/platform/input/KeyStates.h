#pragma once

#include "platform/input/Key.h"

#include <array>

namespace platform {

// Keys fed between frames, read as held and as pressed during a frame. A key pressed and
// let go again between two frames still reads pressed, and held, for one frame.
class KeyStates {
public:
    void set(Key key, bool down);
    void beginFrame();

    bool held(Key key) const;
    bool pressed(Key key) const;

private:
    static bool valid(Key key);

    std::array<bool, keyCount> fedDown_{};
    std::array<bool, keyCount> pressedSinceFrame_{};
    std::array<bool, keyCount> held_{};
    std::array<bool, keyCount> pressed_{};
};

}  // namespace platform
