#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

namespace platform {
class Transform;
}

namespace game {

// Circles its object about a pivot at 60 degrees a second of game time (a turn in six
// seconds), turning the object with it, so a camera looking at the pivot keeps it in view
// and a runner facing along the circle runs laps.
class Orbiter : public platform::Behaviour {
public:
    static constexpr float degreesPerSecond = 60.0f;

    // None: the object stays where it is.
    platform::Transform* pivot = nullptr;
    // The axis of the turn, through the pivot; the length does not matter. A zero axis
    // turns nothing (said once, when the scene starts the object).
    platform::Vec3 axis = platform::Vec3::up();

    void start() override;
    void update() override;
};

}  // namespace game
