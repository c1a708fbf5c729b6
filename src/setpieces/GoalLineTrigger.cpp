/*
 * Turns a ball crossing beside the goal into a corner or a goal kick, chosen by its last owner.
 * The base trigger does the swap to the goal kick; this one raises the match flag, frees the ball
 * and rests it on a corner spot. A pending throw-in or a missing ball script ends the handling
 * before anything changes.
 */
#include "setpieces/GoalLineTrigger.h"

#include "ball/MatchBall.h"
#include "match/GameManager.h"
#include "match/SceneTags.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace game {

using platform::Vec3;

void GoalLineTrigger::start() {
    GameManager& match = GameManager::shared();
    match.humanCorner = false;
    match.computerCorner = false;
}

void GoalLineTrigger::onTriggerEnter(platform::Collider& other) {
    if (other.gameObject().tag() != SceneTags::matchBall) return;
    GameManager& match = GameManager::shared();
    if (match.throwInPending()) return;
    auto* matchBall = other.gameObject().getComponent<MatchBall>();
    if (!matchBall) return;
    const bool humanTouchedLast = matchBall->lastOwnerTag == SceneTags::humanPlayer;
    // Equal means the defending side touched it last: true and true at the human's line, false and
    // false at the computer's.
    if (humanTouchedLast == rules_.humanDefends) {
        match.*rules_.cornerFlag = true;
    } else {
        GoalMissTrigger::onTriggerEnter(other);
        match.*rules_.missedGoalFlag = true;
    }
    matchBall->ownerPlayer = nullptr;
    const Vec3 at = other.gameObject().transform().position();
    // At the human's line a ball at z -5 goes to (-55, 0, -37.3); z 0 counts as the positive side.
    match.setPieceSpot = {rules_.goalSide * cornerSpotX, 0, at.z < 0 ? -cornerSpotZ : cornerSpotZ};
    if (platform::Rigidbody* body = other.attachedRigidbody()) {
        body->setAngularVelocity(Vec3::zero());
        body->setVelocity(Vec3::zero());
    }
    // On the grass, at the height the ball rests at on the centre spot.
    other.gameObject().transform().setPosition(match.setPieceSpot + Vec3::up() * matchBall->initialPosition.y);
}

}  // namespace game
