/*
 * Keeps a box as its lowest and highest corners and derives the rest on each call; points on the
 * faces count as inside.
 */
#pragma once

#include "platform/core/Vec3.h"

#include <algorithm>

namespace platform {

// An axis-aligned box in a mesh's own coordinates.
struct Bounds {
    Vec3 min;
    Vec3 max;

    constexpr Vec3 center() const { return (min + max) * 0.5f; }
    constexpr Vec3 size() const { return max - min; }
    constexpr Vec3 extents() const { return size() * 0.5f; }
    constexpr bool contains(Vec3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    // Only ever grows the box, so begin with both corners at the first point; corners left at the
    // origin would keep the origin inside.
    void encapsulate(Vec3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace platform
