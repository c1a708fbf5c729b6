#pragma once

#include "match/SceneObjectRef.h"
#include "platform/core/Behaviour.h"

namespace game {

// Keeps its object, a body tagged "Ball" that only the net volumes can see, on the match
// ball, so the nets bulge round the ball while it is inside them. A body of its own takes
// the heavy drag that the net puts on what pushes it, which the match ball must not keep
// for the rest of the half.
class NetBallFollower : public platform::Behaviour {
public:
    // The match ball.
    SceneObjectRef ball;

    // Before each physics step, so the nets see the ball where the step found it.
    void fixedUpdate() override;
};

}  // namespace game
