/*
 * Moves the object over the followed node first and turns the model second, so a model that hangs
 * under the object is aimed from its new place.
 */
#include "human_team/TargetWatchingFollower.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Quat.h"
#include "platform/core/Transform.h"

namespace game {

using platform::Vec3;

void TargetWatchingFollower::start() {
    // A target set beforehand wins over the search by name; if neither gives one, the model is
    // never turned.
    if (watched) return;
    if (platform::GameObject* object = engine().find(defaultWatchedName)) watched = &object->transform();
}

void TargetWatchingFollower::update() {
    if (followed) {
        const Vec3 over = followed->position();
        transform().setPosition({over.x, transform().position().y, over.z});
    }
    if (model && watched) turnModel();
}

// A target right on the model gives no direction; the model then keeps its heading.
void TargetWatchingFollower::turnModel() {
    const Vec3 toTarget = watched->position() - model->position();
    if (toTarget.sqrMagnitude() < 1e-12f) return;
    // The direction keeps its height difference, so the model also tilts toward a higher or lower
    // target.
    model->setRotation(
        platform::Quat::slerp(model->rotation(), platform::Quat::lookRotation(toTarget), clock().deltaTime() * turnRate));
}

}  // namespace game
