#pragma once

#include "platform/core/Vec3.h"

#include <array>

namespace content {

// Where a side lines up for a kick-off: a 4-4-2 in its own half. The human's team
// defends x = -55; the computer's side is the mirror image.
struct Formation {
    static constexpr int outfieldCount = 10;
    static constexpr std::array<platform::Vec3, outfieldCount> humanOutfield{{
        {-38, 0, -22}, {-40, 0, -8}, {-40, 0, 8}, {-38, 0, 22},  // defenders
        {-24, 0, -24}, {-22, 0, -8}, {-22, 0, 8}, {-24, 0, 24},  // midfielders
        {-9, 0, -7},   {-9, 0, 7},                               // forwards
    }};
    static constexpr platform::Vec3 humanKeeper{-52, 0, 0};

    static constexpr platform::Vec3 mirrored(platform::Vec3 p) { return {-p.x, p.y, -p.z}; }
};

}  // namespace content
