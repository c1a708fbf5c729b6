#pragma once

#include "platform/core/Behaviour.h"

#include <cstdint>
#include <string>

namespace platform {
class UiText;
}

namespace game {

// The score of one fixture row on the cup's fixture screen, as stored: "03 - 00". A fixture
// not played yet has no score label; it removes itself.
class FixtureScore : public platform::Behaviour {
public:
    // The cup slot, 1 to 7, whose score this shows.
    std::int32_t slot = 1;
    platform::UiText* text = nullptr;

    // Both scores with at least two digits: 2 and 1 read "02 - 01", 12 and 3 "12 - 03".
    static std::string formatted(std::int32_t humanGoals, std::int32_t opponentGoals);
    // A number with a leading 0 below 10.
    static std::string twoDigits(std::int32_t number);

    void update() override;
};

}  // namespace game
