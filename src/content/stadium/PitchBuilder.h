#pragma once

#include "platform/core/Engine.h"

namespace content {

// The playing surface: striped grass from wall to wall, its white lines, the ground that
// stretches out under the stands, and the four corner flags. Everything under "Pitch".
class PitchBuilder {
public:
    static platform::GameObject& build(platform::Engine& engine, platform::Transform* parent = nullptr);
    // Along x, one light and one dark stripe; a stripe edge lies on the halfway line, so the
    // stripes fall the same at both ends.
    static constexpr float stripeWidth = 5.5f;
    // Out to the sky dome, so the ground meets the sky at the horizon.
    static constexpr float groundHalfSize = 400.0f;
};

}  // namespace content
