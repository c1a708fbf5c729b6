#include "ball/BallDeflector.h"

#include "ball/MatchBall.h"
#include "ball/MatchBallLookup.h"
#include "match/GameManager.h"
#include "match/SceneTags.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quat.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace game {

namespace {

using platform::Vec3;

Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }

bool setPiecePending(const GameManager& match) {
    return match.humanThrowIn || match.computerThrowIn || match.humanCorner || match.computerCorner;
}

}  // namespace

void BallDeflector::start() {
    matchBall_ = findMatchBall(engine(), "BallDeflector");
    body_ = gameObject().getComponent<platform::Rigidbody>();
}

void BallDeflector::onTriggerEnter(platform::Collider& other) {
    if (!matchBall_ || other.tag() != SceneTags::matchBall || !ballMayGlanceOff()) return;
    if (platform::Rigidbody* ball = other.attachedRigidbody()) deflect(*ball);
}

// Set pieces place players beside a ball lying still, so no body counts then; nor when play
// is stopped, nor while someone carries the ball.
bool BallDeflector::ballMayGlanceOff() const {
    const GameManager& match = GameManager::shared();
    if (!match.playIsLive || setPiecePending(match) || matchBall_->ownerPlayer) return false;
    return clock().time() - matchBall_->lastTime <= MatchBall::pickupCooldown;
}

// The body is an upright cylinder moving at the player's run: the ball's speed relative to it
// is split along the line from the body's axis to where the ball met it and across it; the
// part into the body comes back out weakened, the part across it is kept in part. The physics
// tells of the meeting a step late, so the ball met the body a step's way back. Legs are no
// cylinder: the way out is turned by up to spreadDegrees either side, and the ball may pop up
// off a shin.
void BallDeflector::deflect(platform::Rigidbody& ball) {
    Vec3 run = body_ ? flat(body_->velocity()) : Vec3::zero();
    if (run.magnitude() > fastestRun) run = Vec3::zero();
    const Vec3 relative = ball.velocity() - run;
    const Vec3 metAt = matchBall_->transform().position() - relative * platform::Clock::fixedDeltaTime;
    Vec3 outward = flat(metAt - transform().position());
    if (outward.magnitude() < 1e-4f) outward = flat(relative) * -1.0f;
    if (outward.magnitude() < 1e-4f) return;
    outward = outward.normalized();
    const float inward = -Vec3::dot(relative, outward);
    if (inward <= 0) return;
    const Vec3 across = relative + outward * inward;
    const Vec3 comingBackOut = platform::Quat::angleAxis(random().range(-spreadDegrees, spreadDegrees), Vec3::up()) *
                          (outward * (inward * bounceBack));
    const float pop = random().range(0.0f, popUp) * relative.magnitude();
    const Vec3 bounced = flat(across) * glanceKept + Vec3{0, across.y + pop, 0} + comingBackOut;
    ball.setVelocity(run + bounced);
    matchBall_->recordTouch(gameObject());
}

}  // namespace game
