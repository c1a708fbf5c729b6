/*
 * Carries a throw-in from taking the ball in hand to letting it go and resetting for the next one.
 * The throwStarted flag links the steps: it is set as the sequence begins, lets the clip run on,
 * turns away repeated requests and is cleared when the set piece ends.
 */
#include "setpieces/ThrowIn.h"

#include "ball/MatchBall.h"
#include "match/ClipNames.h"
#include "match/GameManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"

namespace game {

using platform::Vec3;

void ThrowIn::start() {
    SetPieceHandler::start();
    if (!hand) platform::Log::error("throw-in of '" + gameObject().name() + "': no hand to hold the ball in");
}

bool ThrowIn::takeTheBallInHand() {
    if (matchBall->ownerPlayer || !hand) return false;
    // Written directly: the hand is no player, and the last owner's tag stays the one the
    // trigger judged by.
    matchBall->ownerPlayer = hand;
    return true;
}

void ThrowIn::holdTheThrowClip() {
    if (!playing(OutfieldClipNames::throwIn)) play(OutfieldClipNames::throwIn);
    if (throwStarted) return;
    if (clips())
        if (platform::ClipState* clip = clips()->state(OutfieldClipNames::throwIn)) clip->setNormalizedTime(0);
    if (ballBody()) ballBody()->setAngularVelocity(Vec3::zero());
}

void ThrowIn::startTheThrow() {
    if (!throwStarted) startSequence(throwSequence());
}

platform::Sequence ThrowIn::throwSequence() {
    throwStarted = true;
    aimTheThrow();
    co_await platform::waitSeconds(throwDelay);
    // The ball is freed before it gets its velocity. Clearing the flags comes last, because that
    // is what lets the handlers end the set piece and hand back.
    matchBall->setFree();
    if (ballBody()) ballBody()->setVelocity(transform().forward() * throwSpeed);
    clearFlags();
}

// Offsets across the pitch point from the spot's touch line toward the middle.
Vec3 ThrowIn::supportPlace(std::size_t index) const {
    const Vec3 at = spot();
    const float inward = at.z < 0 ? 1.0f : -1.0f;
    const platform::Vec2 offset = (ownSetPiece() ? places_.whenThrowing : places_.whenTheOtherSideThrows)[index];
    // From a spot at x 10, z 37.5, inward is -1 and an offset of (8, 8) gives (18, 0, 29.5); at z
    // -37.5 it gives (18, 0, -29.5).
    return {at.x + offset.x, 0, at.z + offset.y * inward};
}

void ThrowIn::endSetPiece() {
    for (const SceneObjectRef& wall : touchLineWalls)
        if (platform::GameObject* object = wall.get()) object->setActive(true);
    throwStarted = false;
}

}  // namespace game
