#pragma once

#include "content/models/KitMaterial.h"

#include <string>

namespace platform {
class Engine;
class GameObject;
class Transform;
}  // namespace platform

namespace content {

// The scorer shown by the celebration camera: an outfield footballer of the side in its
// close-up (high-detail) kit material, with a clip player holding the celebration clips
// (CelebrationClips).
class CelebrationModel {
public:
    static platform::GameObject& build(platform::Engine& engine, platform::Transform* parent, KitSide side,
                                       std::string name = "CelebratingPlayer", int look = 0);
};

}  // namespace content
