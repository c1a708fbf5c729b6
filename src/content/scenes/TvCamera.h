#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

namespace content {

// The match camera, as television shows football: high on one side of the pitch, it
// keeps its parent rig's heading and tilt and slides along to keep the ball in the middle
// of the picture, easing after it. The rig is the object the half's controller turns
// (yaw 0 in the first half, 180 in the second), so the view changes sides at half time
// while the pitch stays put.
class TvCamera : public platform::Behaviour {
public:
    // How far back along its view the camera stays from the point it watches.
    float viewDistance = 42;
    // How far the watched point may go from the centre, so the picture never leaves the
    // stadium: along the pitch and across it.
    float reachAlong = 38;
    float reachAcross = 12;
    // How quickly it catches up, per second.
    float easing = 2.5f;

    void start() override;
    void lateUpdate() override;

private:
    platform::Vec3 watchedPoint() const;
    platform::Transform* ball_ = nullptr;
};

}  // namespace content
