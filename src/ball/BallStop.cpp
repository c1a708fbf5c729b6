/*
 * Looks through the contacts of a new collision for a collider tagged as the match ball and clears
 * the speed and spin of its body.
 */
#include "ball/BallStop.h"

#include "match/SceneTags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void BallStop::onCollisionEnter(const platform::Collision& collision) {
    for (const platform::ContactPoint& contact : collision.contacts) {
        if (!contact.otherCollider || contact.otherCollider->tag() != SceneTags::matchBall) continue;
        if (platform::Rigidbody* ball = contact.otherCollider->attachedRigidbody()) {
            ball->setVelocity(platform::Vec3::zero());
            ball->setAngularVelocity(platform::Vec3::zero());
        }
        // One contact is enough: further ones with the same ball would only clear it again.
        return;
    }
}

}  // namespace game
