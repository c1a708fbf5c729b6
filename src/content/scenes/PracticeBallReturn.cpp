/*
 * Runs a rest timer on the ball's own object and resets the ball when it expires; being near the
 * spot or having an owner clears the timer.
 */
#include "content/scenes/PracticeBallReturn.h"

#include "ball/MatchBall.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace content {

void PracticeBallReturn::start() {
    ball_ = gameObject().getComponent<game::MatchBall>();
    body_ = gameObject().getComponent<platform::Rigidbody>();
}

void PracticeBallReturn::update() {
    if (!ball_ || !body_) return;
    const float away = platform::Vec3::distance(transform().position(), ball_->initialPosition);
    if (away <= awayFromTheSpot || ball_->ownerPlayer) {
        restingFor_ = 0;
        return;
    }
    // Rest must be unbroken: one update at restingSpeed or faster clears the time gathered. Beyond
    // farOff, speed no longer matters.
    restingFor_ = body_->velocity().magnitude() < restingSpeed ? restingFor_ + clock().deltaTime() : 0;
    if (restingFor_ >= secondsAtRest || away > farOff) {
        ball_->placeOnCentreSpot();
        restingFor_ = 0;
    }
}

}  // namespace content
