#pragma once

#include "platform/core/Engine.h"

namespace content {

// A floodlight pylon in each open corner between the stands, its bank of lamps turned
// toward the centre spot.
class FloodlightBuilder {
public:
    static void build(platform::Engine& engine, platform::Transform* parent);
    static constexpr float height = 34.0f;
};

}  // namespace content
