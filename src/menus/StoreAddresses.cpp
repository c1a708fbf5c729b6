/*
 * Returns the store addresses that are compiled in through macros.
 */
#include "menus/StoreAddresses.h"

namespace game {

std::string_view StoreAddresses::moreGames() { return TOUCHLINE_MORE_GAMES_ADDRESS; }

std::string_view StoreAddresses::rateUs() { return TOUCHLINE_RATE_US_ADDRESS; }

}  // namespace game
