/*
 * Runs the taker's side of a corner, from walking onto the spot to handing the view back.
 * takeSetPiece() places and turns the taker, then lets aimAndKick() decide when to call
 * startKick(), whose sequence is to end in strikeTheBall(). kickStarted links these steps until
 * endSetPiece() resets it for the next corner.
 */
#include "setpieces/CornerKick.h"

#include "ball/MatchBall.h"
#include "hud_audio/AudioManager.h"
#include "match/ClipNames.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/FollowCamera.h"

namespace game {

using platform::Vec3;

void CornerKick::takeSetPiece() {
    const Vec3 corner = spot();
    // Keeps the corner's side of the pitch: a negative z gives -39, zero or more gives 39.
    const Vec3 takerSpot{corner.x, 0, corner.z < 0 ? -takerSpotZ : takerSpotZ};
    if (Vec3::distance(transform().position(), takerSpot) > takerSpotReach) transform().setPosition(takerSpot);
    showSetPieceCamera();
    // Without the kickStarted test, idle would cut off the kick clip.
    if (!playing(OutfieldClipNames::idle) && !kickStarted) play(OutfieldClipNames::idle);
    // Done before aimAndKick(), so a turn made there is not undone in the same frame.
    transform().lookAt(ballPosition());
    aimAndKick();
}

// The places do not depend on the side of the pitch the corner is taken from, only on its end.
Vec3 CornerKick::supportPlace(std::size_t index) const {
    const Vec3 corner = spot();
    // Only x is relative to the corner: with the corner at x -50, a place of (6, 0, 3) becomes
    // (-44, 0, 3). The index must be below supportPlayerCount.
    const Vec3 place = (corner.x < 0 ? placesAtHumanGoal : placesAtComputerGoal)[index];
    return {corner.x + place.x, 0, place.z};
}

void CornerKick::startKick(platform::Sequence strike) {
    play(OutfieldClipNames::cornerKick);
    kickStarted = true;
    startSequence(std::move(strike));
}

void CornerKick::strikeTheBall() {
    AudioManager::playKickSound();
    matchBall->setFree();
    const Vec3 facing = transform().eulerAngles();
    // A smaller pitch points higher, so a level taker's 0 becomes -20 and the ball's forward axis
    // rises 20 degrees.
    theBall->transform().setEulerAngles({facing.x - liftDegrees, facing.y, facing.z});
    if (ballBody()) ballBody()->addImpulse(theBall->transform().forward() * kickImpulse);
    clearFlags();
}

void CornerKick::endSetPiece() {
    matchBall->setFree();
    showMatchCamera();
    kickStarted = false;
}

void CornerKick::showSetPieceCamera() {
    if (platform::GameObject* camera = matchCamera.get(); camera && camera->activeSelf()) camera->setActive(false);
    platform::GameObject* camera = setPieceCamera.get();
    // An active camera already has its target, so repeated calls change nothing.
    if (!camera || camera->activeSelf()) return;
    camera->setActive(true);
    if (auto* follow = camera->getComponent<platform::FollowCamera>()) follow->setTarget(&transform());
}

void CornerKick::showMatchCamera() {
    if (platform::GameObject* camera = matchCamera.get(); camera && !camera->activeSelf()) camera->setActive(true);
    platform::GameObject* camera = setPieceCamera.get();
    if (!camera || !camera->activeSelf()) return;
    camera->setActive(false);
    // Drops the pointer to the taker's transform until another taker sets it.
    if (auto* follow = camera->getComponent<platform::FollowCamera>()) follow->setTarget(nullptr);
}

}  // namespace game
