#pragma once

#include "platform/core/Color.h"

#include <cmath>

namespace teams_test {

// Straight-line distance between two colours in RGB, 0 (same) to about 1.73 (black to white).
inline float colourDistance(platform::Color a, platform::Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

}  // namespace teams_test
