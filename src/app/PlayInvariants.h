#pragma once

#include <optional>
#include <string>

namespace platform {
class Engine;
}

namespace app {

// What must hold after every frame of the game, whatever the player does: every object's
// placement and every body's motion finite, the match ball inside the stadium's walls, the
// match state's flags consistent with each other, and play never stuck. check() names the
// first thing broken, or nothing.
class PlayInvariants {
public:
    // A stoppage ends within this much game time: play goes live again or a dialog comes up.
    // Stoppages that wait for the human (the kick-off button) are not counted.
    static constexpr double longestStoppage = 60.0;
    // The walls stand on the grass's edge; the ball is a little over a tenth of a unit.
    static constexpr float wallMargin = 1.0f;

    std::optional<std::string> check(const platform::Engine& engine);

private:
    std::optional<std::string> checkObjects(const platform::Engine& engine) const;
    std::optional<std::string> checkBall(const platform::Engine& engine) const;
    std::optional<std::string> checkMatchState() const;
    std::optional<std::string> checkStoppage(const platform::Engine& engine);

    // Game clock when play last stood still without a reason to; none while it does not.
    std::optional<double> stoppedSince_;
};

}  // namespace app
