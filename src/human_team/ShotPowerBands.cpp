/*
 * Looks a segment up in a fixed table of power bands and tells whether the power lies strictly
 * inside its band.
 */
#include "human_team/ShotPowerBands.h"

#include <array>

namespace game {

namespace {
struct Band {
    float lower, upper;
};
// Index 0 is not a segment.
constexpr std::array<Band, 11> bands{{{0, 0},
                                      {50, 400},
                                      {400, 800},
                                      {800, 1200},
                                      {1200, 1600},
                                      {1600, 2000},
                                      {2000, 2400},
                                      {2400, 2800},
                                      {2800, 3200},
                                      {2800, 3200},
                                      {3200, 4000}}};
}  // namespace

bool ShotPowerBands::lights(int k, float power) {
    // Tested before the cast, which would make a negative k a huge index.
    if (k < 1 || k >= static_cast<int>(bands.size())) return false;
    const Band& band = bands[static_cast<std::size_t>(k)];
    // A power of exactly 400 lights neither segment 1 nor 2, while 3000 lights both 8 and 9.
    return band.lower < power && power < band.upper;
}

}  // namespace game
