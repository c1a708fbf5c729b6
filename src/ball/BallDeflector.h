#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Rigidbody;
}  // namespace platform

namespace game {

class MatchBall;

// An outfield player's body as a loose ball meets it. Nobody may take a ball struck less than
// a second ago (the ball's pickup cooldown), so such a ball running into a player glances off
// his legs instead of passing through them: a shot blocked, a pass cut out, a deflection
// behind for a corner or over the touch line for a throw-in. The glance counts as his touch
// for the referees. Once the ball may be taken, he takes it when it reaches him as before.
// On the player's object, beside a kinematic body and the trigger capsule of his body.
class BallDeflector : public platform::Behaviour {
public:
    // Of the ball's speed into the body, the share it comes back out with: legs give.
    static constexpr float bounceBack = 0.35f;
    // Of its speed across the body, the share it keeps.
    static constexpr float glanceKept = 0.85f;
    // The way back out is turned by up to this either side: legs stand at every angle.
    static constexpr float spreadDegrees = 30.0f;
    // Of the ball's speed, up to this share pops it up off a shin.
    static constexpr float popUp = 0.4f;
    // No player runs faster; a body that code moved further in one step was placed, not run.
    static constexpr float fastestRun = 10.0f;

    void start() override;
    void onTriggerEnter(platform::Collider& other) override;

private:
    bool ballMayGlanceOff() const;
    void deflect(platform::Rigidbody& ball);

    MatchBall* matchBall_ = nullptr;
    platform::Rigidbody* body_ = nullptr;
};

}  // namespace game
