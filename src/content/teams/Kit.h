#pragma once

#include "platform/core/Color.h"

namespace content {

// How the body of a shirt is coloured; the second colour of a pattern is the shirt's trim.
enum class ShirtPattern { Plain, Stripes, Checks, Sash };

// One garment: its main colour and the colour of its edges (collar and cuffs, the side
// stripes of shorts, the turn-over of socks).
struct KitPart {
    platform::Color primary;
    platform::Color trim;
};

// What a team's players wear.
struct Kit {
    KitPart shirt;
    KitPart shorts;
    KitPart socks;
    ShirtPattern pattern = ShirtPattern::Plain;
};

}  // namespace content
