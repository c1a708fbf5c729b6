#pragma once

#include "platform/core/Color.h"
#include "platform/core/Engine.h"

namespace content {

// A big sphere seen from inside, pale blue at the horizon and deeper overhead, drawn
// without light round the whole ground ("SkyDome"). It sits well inside a camera's
// default far clip; a camera that clears to clearColor() matches its horizon.
class SkyDome {
public:
    static platform::GameObject& build(platform::Engine& engine, platform::Transform* parent);
    static platform::Color clearColor();
    static constexpr float radius = 400.0f;
};

}  // namespace content
