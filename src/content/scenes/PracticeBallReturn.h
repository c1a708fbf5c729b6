#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Rigidbody;
}

namespace game {
class MatchBall;
}

namespace content {

// Puts the practice ball back on its spot once a kick has sent it away and it has come to
// rest for a second (in a net, against a wall, out on the grass) or it has gone far off, so
// the kicker always finds a ball in front of him again.
class PracticeBallReturn : public platform::Behaviour {
public:
    static constexpr float restingSpeed = 0.3f;
    static constexpr float secondsAtRest = 1.0f;
    // Nearer to its spot than this the ball is where it should be.
    static constexpr float awayFromTheSpot = 1.0f;
    static constexpr float farOff = 70.0f;

    // Finds the ball's script and body on its own object.
    void start() override;
    void update() override;

private:
    game::MatchBall* ball_ = nullptr;
    platform::Rigidbody* body_ = nullptr;
    float restingFor_ = 0;
};

}  // namespace content
