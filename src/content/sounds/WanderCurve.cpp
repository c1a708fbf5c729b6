/*
 * Draws its random points once, then reads them as a closed curve: the last point blends back into
 * the first, so successive cycles join up.
 */
#include "content/sounds/WanderCurve.h"

#include "content/sounds/Oscillator.h"

#include <algorithm>
#include <cmath>

namespace content {

WanderCurve::WanderCurve(platform::Random& random, int points, float low, float high) {
    points_.resize(static_cast<std::size_t>(std::max(points, 2)));
    for (float& p : points_) p = random.range(low, high);
}

float WanderCurve::at(double cycles) const {
    const double position = Oscillator::partOfCycle(cycles) * static_cast<double>(points_.size());
    // With 4 points, 0.875 cycles is position 3.5, halfway from the last to the first. The cap
    // covers a part that rounds up to 1.
    const std::size_t i = std::min(static_cast<std::size_t>(position), points_.size() - 1);
    const std::size_t next = (i + 1) % points_.size();
    // A raised-cosine blend has no corner at the points, so the wander never lurches.
    const double along = 0.5 - 0.5 * Oscillator::cosine(0.5 * (position - static_cast<double>(i)));
    return static_cast<float>(points_[i] + (points_[next] - points_[i]) * along);
}

}  // namespace content
