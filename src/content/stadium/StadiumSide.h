#pragma once

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

#include <array>

namespace content {

// One of the four sides round the pitch, from the touch line or goal line outward: run-off
// grass, the advertising boards, the wall that stops the ball, then the stand. Distances
// are from the centre spot along `outward`; lengths are along the side.
struct StadiumSide {
    const char* name;  // "North" (+z), "South" (−z), "East" (+x), "West" (−x)
    platform::Vec3 outward;
    float boardDistance;  // to the boards' printed face
    float boardHalfSpan;
    float wallDistance;  // to the wall's face on the pitch side
    float wallHalfLength;
    float standHalfLength;
    int standRows;

    // Looking at the pitch from this side: forward = −outward, right runs along the side.
    platform::Quat facingPitch() const { return platform::Quat::lookRotation(-outward); }

    // The walls are this thick and stand this tall; the stands start right behind them.
    static constexpr float wallThickness = 0.3f;
    static constexpr float wallHeight = 2.0f;
    float standDistance() const { return wallDistance + wallThickness; }

    static const std::array<StadiumSide, 4>& all();
};

}  // namespace content
