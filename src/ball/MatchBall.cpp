/*
 * Decides who holds the ball and moves it accordingly. Players and hands ask through
 * setOwnerIfPossible or setOwner, which share takeBall but apply different cooldowns to lastTime;
 * setFree and placeOnCentreSpot release it and restart that clock. Each update caps the speed,
 * releases the ball if play has stopped, carries it if it still has a holder and finally corrects
 * its height. lastOwnerTag outlives a release, so the last touch can still be read while the ball
 * is free.
 */
#include "ball/MatchBall.h"

#include "ball/BallCarrier.h"
#include "match/GameManager.h"
#include "match/SceneTags.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace game {

namespace {

bool isHand(const platform::Transform& node) { return node.gameObject().compareTag(SceneTags::hand); }

// The computer's outfield players carry their role tags, so in a match the ball rolls only
// under the human's players.
bool holderMayRollTheBall(const platform::GameObject& holder) {
    return holder.compareTag(SceneTags::humanPlayer) || holder.compareTag(ObjectNames::computerPlayer);
}

}  // namespace

void MatchBall::awake() {
    gameObject().setName(ObjectNames::ball);
    body_ = gameObject().getComponent<platform::Rigidbody>();
    if (!body_) platform::Log::warning("the ball has no rigid body; taking it will not stop it and its speed has no cap");
}

void MatchBall::start() {
    ownerPlayer = nullptr;
    initialPosition = transform().position();
}

void MatchBall::setOwnerIfPossible(platform::Transform* owner) {
    if (!owner) {
        platform::Log::error("the ball was offered to nobody as a pickup; it stays as it is");
        return;
    }
    // This comes before isKicked is cleared, so a hand reaching for a carried ball changes
    // nothing, whereas an attempt refused further down still ends the shot.
    if (handReachesForOwnedBall(*owner)) return;
    isKicked = false;
    if (ownerPlayer) return;
    // The limit itself is refused: after a release at 10.0, a pickup at 11.0 fails and one at 11.1
    // succeeds.
    if (clock().time() - lastTime <= pickupCooldown) return;
    takeBall(*owner);
}

void MatchBall::setOwner(platform::Transform* owner) {
    if (!owner) {
        platform::Log::error("the ball was offered to nobody as a tackle or catch; it stays as it is");
        return;
    }
    if (handReachesForOwnedBall(*owner)) return;
    isKicked = false;
    if (clock().time() - lastTime <= stealCooldown) return;
    takeBall(*owner);
    // Unlike a pickup, a steal restarts the clock: after one at 20.0 the next has to come later
    // than 22.0, which keeps two players from swapping the ball every frame.
    lastTime = clock().time();
}

void MatchBall::setFree() {
    lastTime = clock().time();
    ownerPlayer = nullptr;
}

void MatchBall::placeOnCentreSpot() {
    stop();
    isKicked = false;
    ownerPlayer = nullptr;
    lastTime = clock().time();
    lastOwnerTag.clear();
    transform().setPosition(initialPosition);
}

void MatchBall::recordTouch(const platform::GameObject& player) { lastOwnerTag = player.tag(); }

void MatchBall::onCollisionEnter(const platform::Collision& collision) {
    // A carried ball brushing a keeper is still its holder's.
    if (ownerPlayer) return;
    const std::string& part = collision.collider.tag();
    // Body and hand are both recorded as the hand tag, so a reader of lastOwnerTag has one value
    // to test for a keeper.
    if (part == SceneTags::keeperBody || part == SceneTags::hand) lastOwnerTag = SceneTags::hand;
}

bool MatchBall::handReachesForOwnedBall(const platform::Transform& owner) const { return ownerPlayer && isHand(owner); }

void MatchBall::takeBall(platform::Transform& owner) {
    stop();
    ownerPlayer = &owner;
    lastOwnerTag = owner.gameObject().tag();
}

void MatchBall::stop() {
    if (!body_) return;
    body_->setVelocity(platform::Vec3::zero());
    body_->setAngularVelocity(platform::Vec3::zero());
}

void MatchBall::update() {
    const GameManager& match = GameManager::shared();
    capSpeed();
    // Release comes before carrying, so a holder who loses the ball in this frame no longer moves
    // it. The height check runs last because carrying also sets the position.
    releaseWhenPlayStops(match);
    carry(match);
    keepAbovePitch();
}

void MatchBall::capSpeed() {
    if (!body_) return;
    const platform::Vec3 velocity = body_->velocity();
    // The direction is kept: (30, 0, 40) has length 50 and becomes (12, 0, 16), of length 20. A
    // resting ball never gets here, so no zero vector is normalized.
    if (velocity.magnitude() > maximumSpeed) body_->setVelocity(velocity.normalized() * maximumSpeed);
}

void MatchBall::releaseWhenPlayStops(const GameManager& match) {
    // A keeper's hand keeps the ball while play is stopped; nobody else does.
    if (ownerPlayer && !match.playIsLive && !isHand(*ownerPlayer)) setFree();
}

void MatchBall::carry(const GameManager& match) {
    if (!ownerPlayer) return;
    // With play stopped, only a hand can still be the holder here; during a pending throw-in in
    // live play it can be anyone.
    if (match.throwInPending() || !match.playIsLive) {
        transform().setPosition(ownerPlayer->position());
        return;
    }
    dribble(*ownerPlayer);
}

void MatchBall::dribble(const platform::Transform& owner) {
    const platform::Vec3 feet = owner.position();
    // The height comes from the ball, not the holder. With feet at (2, 0, 3), a level facing along
    // x and the ball at height 0.15, it goes to (2.5, 0.15, 3).
    const platform::Vec3 atFeet{feet.x, transform().position().y, feet.z};
    transform().setPosition(atFeet + owner.forward() * dribbleDistance);
    rollUnder(owner);
}

void MatchBall::rollUnder(const platform::Transform& owner) {
    const platform::GameObject& holder = owner.gameObject();
    if (!holderMayRollTheBall(holder)) return;
    const auto* carrier = holder.getComponent<BallCarrier>();
    if (!carrier || !carrier->carrierIsMoving()) return;
    // Scaling by the frame time keeps the roll independent of the frame rate: a 0.02 second frame
    // turns the ball 7 degrees. The axis is the holder's, hence world space, as the ball's own
    // axes turn with it.
    transform().rotate(owner.right(), rollDegreesPerSecond * clock().deltaTime(), platform::Space::World);
}

void MatchBall::keepAbovePitch() {
    platform::Vec3 position = transform().position();
    // A height of -0.1 is left to the physics, while -0.2 is lifted to 0.15; only the height
    // changes.
    if (position.y >= sinkDepth) return;
    position.y = floorHeight;
    transform().setPosition(position);
}

}  // namespace game
