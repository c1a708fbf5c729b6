#pragma once

#include <string>

namespace platform {
class Engine;
class GameObject;
class Transform;
}  // namespace platform

namespace content {

// One of the crowd: a standing figure of four boxes and a ball of a head (under 100
// triangles), feet at y = 0 of the returned root, facing +z, with a clip player holding the
// crowd's reactions (CrowdClips). `look` picks shirt, skin and trousers from small shared
// palettes, so hundreds of spectators draw in a handful of batches; consecutive looks
// differ in shirt colour first.
class SpectatorModel {
public:
    static platform::GameObject& build(platform::Engine& engine, platform::Transform* parent, int look = 0,
                                       std::string name = "Spectator");
};

}  // namespace content
