#pragma once

#include "platform/core/Random.h"

#include <vector>

namespace content {

// A slow random wander between fixed-seed points, smoothed between them and closing on
// itself: over one cycle it passes every point and comes back to the first, so the swells of
// a looping crowd meet where they began.
class WanderCurve {
public:
    // At least two points between low and high.
    WanderCurve(platform::Random& random, int points, float low, float high);

    // The value `cycles` of the way round; whole cycles repeat.
    float at(double cycles) const;

private:
    std::vector<float> points_;
};

}  // namespace content
