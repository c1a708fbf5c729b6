/*
 * Derives the step share from cutoff and rate, and the kept remainder from it.
 */
#include "content/sounds/OnePole.h"

#include <cmath>
#include <numbers>

namespace content {

OnePole::OnePole(double cutoff, double rate)
    : share_(static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * std::fabs(cutoff) / rate))),
      keep_(1.0f - share_) {}

}  // namespace content
