#pragma once

#include "platform/core/Behaviour.h"

#include <cstdint>
#include <string>

namespace platform {
class UiText;
}

namespace game {

// A label of the current match's score. With both sides shown it reads "2 - 01": the human's
// goals as they are, the opponent's with at least two digits; with one side, that side's
// goals. A label of the human's goals turns red once the human's team is behind.
class CurrentScore : public platform::Behaviour {
public:
    bool ourTeamScore = true;
    bool opponentTeamScore = true;
    platform::UiText* text = nullptr;

    std::string formatted(std::int32_t humanGoals, std::int32_t opponentGoals) const;

    void fixedUpdate() override;
};

}  // namespace game
