#pragma once

#include "platform/render/Mesh.h"

#include <memory>

namespace platform {
class Engine;
class RenderWorld;
}  // namespace platform

namespace content {

// The low-poly shapes people are made of. Parts that wear the kit carry their kit-texture
// uvs (KitUvMap); each is centred on its own origin, to be hung below a joint.
enum class PeopleMesh {
    Shirt,
    Shorts,
    LeftShortsLeg,
    RightShortsLeg,
    Thigh,
    Sock,
    Boot,
    Sleeve,
    UpperArm,
    Forearm,
    Fist,
    UpperLongSleeve,
    LowerLongSleeve,
    Glove,
    Neck,
    Head,
    CrowdBody,
    CrowdLegs,
    CrowdHead,
    CrowdArm,
};

// Every model shares one mesh of each kind, kept in the engine's mesh library under a
// "people/..." name: the renderer then draws all the players' and spectators' parts that
// share a mesh and a material together.
class PeopleMeshes {
public:
    explicit PeopleMeshes(platform::Engine& engine);

    std::shared_ptr<platform::Mesh> get(PeopleMesh kind);

private:
    platform::RenderWorld* world_;
};

}  // namespace content
