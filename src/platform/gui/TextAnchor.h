#pragma once

#include <cstdint>

namespace platform {

// Where a text sits in its rectangle. With a rectangle of no size (a viewport text's
// point), the point is that corner or edge middle of the text.
enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

}  // namespace platform
