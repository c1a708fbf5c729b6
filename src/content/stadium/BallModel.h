#pragma once

#include "platform/core/Engine.h"

namespace content {

// The match ball: a panelled sphere resting on the centre spot. The scene builder gives it
// its tag, body and script; the ball's script names it "Ball".
class BallModel {
public:
    // Resting on the grass, its centre sits one radius up: the height the set pieces put
    // it back at.
    static constexpr float radius = 0.15773f;
    static constexpr float restHeight = radius;

    // An object "Ball" with its mesh renderer, at (0, restHeight, 0) under parent.
    static platform::GameObject& build(platform::Engine& engine, platform::Transform* parent = nullptr);
};

}  // namespace content
