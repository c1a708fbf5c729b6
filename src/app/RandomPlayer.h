#pragma once

#include "platform/core/Vec2.h"

#include <array>
#include <cstdint>
#include <random>

namespace platform {
class Input;
}

namespace app {

// A player who does anything at any moment: taps and drags anywhere on the screen, holds
// fingers down and lets go, presses the back key. It knows nothing of the game and feeds
// the input between frames, the way the window does. Seeded, so a run replays exactly.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed) : random_(seed) {}
    // One frame's worth of touches and keys.
    void play(platform::Input& input, platform::Vec2 screenSize);

private:
    static constexpr int fingers = 3;
    struct Finger {
        bool down = false;
        platform::Vec2 at;
        // Where a drag is heading; a finger that stays put has it at its own place.
        platform::Vec2 toward;
    };

    bool chance(double probability);
    platform::Vec2 anywhere(platform::Vec2 screenSize);
    void moveFinger(platform::Input& input, int id, Finger& finger, platform::Vec2 screenSize);

    std::mt19937_64 random_;
    std::array<Finger, fingers> fingers_{};
};

}  // namespace app
