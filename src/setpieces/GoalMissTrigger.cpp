/*
 * Hands the keeper object from its Goalkeeper to its GoalKick when the match ball enters, then
 * stops the ball.
 */
#include "setpieces/GoalMissTrigger.h"

#include "match/SceneTags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "setpieces/GoalKick.h"
#include "setpieces/Goalkeeper.h"

namespace game {

void GoalMissTrigger::onTriggerEnter(platform::Collider& other) {
    if (other.gameObject().tag() != SceneTags::matchBall) return;
    if (platform::GameObject* keeperObject = keeper.get()) {
        // The Goalkeeper goes off before the GoalKick comes on, because both move the same object
        // and play its clips.
        if (auto* goalkeeper = keeperObject->getComponent<Goalkeeper>()) goalkeeper->setEnabled(false);
        if (auto* kick = keeperObject->getComponent<GoalKick>()) kick->setEnabled(true);
    } else {
        platform::Log::warning("goal-miss trigger '" + gameObject().name() + "': no keeper to take the goal kick");
    }
    // Runs with or without a keeper, so the ball stops either way.
    if (platform::Rigidbody* body = other.attachedRigidbody()) {
        body->setAngularVelocity(platform::Vec3::zero());
        body->setVelocity(platform::Vec3::zero());
    }
}

}  // namespace game
