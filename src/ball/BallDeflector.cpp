#include "ball/BallDeflector.h"

#include "ball/MatchBall.h"
#include "match/GameManager.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Quat.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace game {

namespace {

using platform::Vec3;

Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

void BallDeflector::setPlayers(std::span<platform::GameObject* const> players) {
    bodies_.clear();
    for (platform::GameObject* player : players)
        if (player) bodies_.push_back({&player->transform(), player->transform().position(), false});
}

void BallDeflector::start() {
    matchBall_ = gameObject().getComponent<MatchBall>();
    ballBody_ = gameObject().getComponent<platform::Rigidbody>();
    if (const auto* sphere = gameObject().getComponent<platform::SphereCollider>()) ballRadius_ = sphere->radius();
    if (!matchBall_ || !ballBody_)
        platform::Log::error("BallDeflector: '" + gameObject().name() + "' is no match ball with a body; nobody blocks it");
}

void BallDeflector::fixedUpdate() {
    if (!matchBall_ || !ballBody_) return;
    const Vec3 ballAt = transform().position();
    const bool mayGlance = ballMayGlanceOff();
    const float dt = clock().deltaTime();
    bool glanced = false;
    for (Body& body : bodies_) {
        const Vec3 feet = body.player->position();
        const bool inside = isInside(body, feet, ballAt);
        if (inside && !body.holdsTheBall && mayGlance && !glanced) {
            Vec3 run = dt > 0 ? flat(feet - body.lastFeet) / dt : Vec3::zero();
            if (run.magnitude() > fastestRun) run = Vec3::zero();
            deflect(body, feet, ballAt, run);
            glanced = true;
        }
        body.holdsTheBall = inside;
        body.lastFeet = feet;
    }
}

// Set pieces place players beside a ball lying still, so no body counts then; nor when play
// is stopped, nor while someone carries the ball.
bool BallDeflector::ballMayGlanceOff() const {
    const GameManager& match = GameManager::shared();
    if (!match.playIsLive || match.setPiecePending() || matchBall_->ownerPlayer) return false;
    return clock().time() - matchBall_->lastTime <= MatchBall::pickupCooldown;
}

// A player taken off the pitch (his object hidden) has no body.
bool BallDeflector::isInside(const Body& body, Vec3 feet, Vec3 ballAt) const {
    if (!body.player->gameObject().activeInHierarchy()) return false;
    if (ballAt.y - ballRadius_ > feet.y + bodyHeight) return false;
    return flat(ballAt - feet).magnitude() < bodyRadius + ballRadius_;
}

// The ball's speed relative to the running body is split along the line from the body's axis
// to the ball and across it; the part into the body comes back out weakened, the part across
// it is kept in part. Legs are no cylinder: the way out is turned by up to spreadDegrees either
// side, and the ball may pop up off a shin.
void BallDeflector::deflect(const Body& body, Vec3 feet, Vec3 ballAt, Vec3 run) {
    const Vec3 relative = ballBody_->velocity() - run;
    Vec3 outward = flat(ballAt - feet);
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
    ballBody_->setVelocity(run + bounced);
    matchBall_->recordTouch(body.player->gameObject());
}

}  // namespace game
