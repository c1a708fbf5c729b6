#pragma once

#include "content/stadium/Stadium.h"
#include "platform/core/Engine.h"

namespace content {

// The whole match stage under one object "Stadium": the pitch with its lines and corner
// flags, both goals with their nets, the advertising boards, the walls that stop the ball,
// four stands, the floodlights and the sky. Meshes, materials and textures come from the
// engine's libraries, so building it again for the second half makes only the objects
// (and the nets' own meshes). The ball is BallModel's.
class StadiumBuilder {
public:
    static Stadium build(platform::Engine& engine);
};

}  // namespace content
