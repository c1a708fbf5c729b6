#pragma once

#include "platform/core/Engine.h"

namespace content {

// A pole with a small flag at each corner of the pitch, where the touch and goal lines
// meet; each flag flies away from the pitch.
class CornerFlagBuilder {
public:
    // Four objects "CornerFlag" under parent, each with its pole and cloth.
    static void build(platform::Engine& engine, platform::Transform& parent);
    static constexpr float poleHeight = 1.5f;
    static constexpr float poleRadius = 0.025f;
};

}  // namespace content
