#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Transform;
}

namespace game {

// Follows one thing on the ground and keeps its model turned toward another: each frame the
// object takes the followed node's x and z (keeping its own height), then the model swings
// toward the watched node, a share of frame time × 30 of the remaining turn (half of it per
// frame at 60 frames a second), so it settles on its target within a few frames.
class TargetWatchingFollower : public platform::Behaviour {
public:
    static constexpr float turnRate = 30.0f;
    // The object watched when none is set in the scene.
    static constexpr const char* defaultWatchedName = "WatchTarget";

    // What turns; none: nothing turns.
    platform::Transform* model = nullptr;
    // What the model turns toward; none: found by name when the scene starts the object.
    platform::Transform* watched = nullptr;
    // Whose ground position the object takes; none: the object stays where it is.
    platform::Transform* followed = nullptr;

    void start() override;
    void update() override;

private:
    void turnModel();
};

}  // namespace game
