#pragma once

#include <string_view>

namespace game {

// The two store pages the main menu opens, fixed when the game is built (the CMake cache
// variables TOUCHLINE_MORE_GAMES_ADDRESS and TOUCHLINE_RATE_US_ADDRESS).
struct StoreAddresses {
    // The maker's listing of its games.
    static std::string_view moreGames();
    // This game's own page, to rate it.
    static std::string_view rateUs();
};

}  // namespace game
