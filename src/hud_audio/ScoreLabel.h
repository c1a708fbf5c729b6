#pragma once

#include "platform/core/Behaviour.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {
class ViewportText;
}

namespace game {

class HudMatchState;

// A score on the viewport text of its object, refreshed every physics step. With both
// switches on it is the combined score, the human's goals first in the first half and the
// computer's first in the second (the view turns round at half time), and it stays where
// the scene put it. With one switch on it shows that team's goals and moves to that team's
// place in the bar for the half.
class ScoreLabel : public platform::Behaviour {
public:
    // The across places of the single-team labels, as fractions of the screen's width, and
    // their height on the screen.
    static constexpr float playerGoalsFirstHalfX = 0.228f;
    static constexpr float playerGoalsSecondHalfX = 0.585f;
    static constexpr float opponentGoalsFirstHalfX = 0.85f;
    static constexpr float opponentGoalsSecondHalfX = 0.54f;
    static constexpr float singleTeamY = 0.89f;

    const HudMatchState* matchState = nullptr;
    bool showsPlayerGoals = false;
    bool showsOpponentGoals = false;

    // The combined score as the half shows it, e.g. "2 - 1".
    static std::string combinedScore(std::int32_t firstGoals, std::int32_t secondGoals);

    // Right from the first frame, before any physics step has come round.
    void start() override;
    void fixedUpdate() override;

private:
    void refresh();
    void moveAcrossTo(float x);

    platform::ViewportText* text_ = nullptr;
    // What the text was last written from; it is written again only when that changes.
    struct Shown {
        bool firstHalf = false;
        std::int32_t playerGoals = 0;
        std::int32_t opponentGoals = 0;
        bool showsPlayerGoals = false;
        bool showsOpponentGoals = false;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> shown_;
};

}  // namespace game
