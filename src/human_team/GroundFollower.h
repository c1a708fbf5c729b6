#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Transform;
}

namespace game {

// Keeps its object over another one on the ground: each frame it takes the followed node's
// place across the pitch (x and z) and keeps its own height, as a marker under a runner.
class GroundFollower : public platform::Behaviour {
public:
    // None: the object stays where it is.
    platform::Transform* followed = nullptr;

    void update() override;
};

}  // namespace game
