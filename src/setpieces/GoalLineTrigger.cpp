#include "setpieces/GoalLineTrigger.h"

#include "ball/BallScript.h"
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
    if (match.humanThrowIn || match.computerThrowIn) return;
    auto* ballScript = other.gameObject().getComponent<BallScript>();
    if (!ballScript) return;
    const bool humanTouchedLast = ballScript->lastOwnerTag == SceneTags::humanPlayer;
    if (humanTouchedLast == rules_.humanDefends) {
        match.*rules_.cornerFlag = true;
    } else {
        GoalMissTrigger::onTriggerEnter(other);
        match.*rules_.missedGoalFlag = true;
    }
    ballScript->ownerPlayer = nullptr;
    const Vec3 at = other.gameObject().transform().position();
    match.setPieceSpot = {rules_.goalSide * cornerSpotX, 0, at.z < 0 ? -cornerSpotZ : cornerSpotZ};
    if (platform::Rigidbody* body = other.attachedRigidbody()) {
        body->setAngularVelocity(Vec3::zero());
        body->setVelocity(Vec3::zero());
    }
    // On the grass, at the height the ball rests at on the centre spot.
    other.gameObject().transform().setPosition(match.setPieceSpot + Vec3::up() * ballScript->initialPosition.y);
}

}  // namespace game
