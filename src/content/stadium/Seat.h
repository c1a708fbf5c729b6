#pragma once

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

namespace content {

// Where one spectator of the crowd goes: the world point on the terrace walkway in front of
// a seat, where a spectator's feet rest, and the rotation that faces the pitch (upright, its
// forward level and at right angles to the stand).
struct Seat {
    platform::Vec3 position;
    platform::Quat rotation;
};

}  // namespace content
