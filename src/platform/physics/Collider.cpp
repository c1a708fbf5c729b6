/*
 * Holds the values common to the collider shapes and lets the physics learn of their changes.
 * Attaching registers the collider with the world; from then on a setter only stores its value and
 * raises the counters in changed(), and the physics side finds the change by comparing revisions.
 * Refused and equal values leave the counters alone, so they cause no rebuild.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ValueCheck.h"

#include <string>

namespace platform {

void Collider::onAttach() {
    if (auto* world = engine().system<PhysicsWorld>()) world->track(*this);
}

void Collider::setCenter(Vec3 center) {
    if (!valuecheck::finite(*this, "Collider center", center) || center == center_) return;
    center_ = center;
    changed();
}

void Collider::setTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    changed();
}

void Collider::setLayer(int layer) {
    if (layer < 0 || layer >= layerCount) {
        Log::error("Collider layer of '" + gameObject().name() + "' must be 0 to 31, not " + std::to_string(layer) +
                   "; it keeps layer " + std::to_string(layer_));
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    changed();
}

void Collider::setFriction(float friction) {
    if (!valuecheck::nonNegative(*this, "Collider friction", friction) || friction == friction_) return;
    friction_ = friction;
    changed();
}

void Collider::setBounciness(float bounciness) {
    if (!valuecheck::nonNegative(*this, "Collider bounciness", bounciness) || bounciness == bounciness_) return;
    bounciness_ = bounciness;
    changed();
}

Rigidbody* Collider::attachedRigidbody() const {
    const std::uint64_t now = engine().structureVersion();
    // The result of the parent search, even when it is null, is reused until the structure version
    // moves; the initial 0 makes the first call search.
    if (attachedBodyFoundAt_ != now) {
        attachedBody_ = gameObject().getComponentInParent<Rigidbody>();
        attachedBodyFoundAt_ = now;
    }
    return attachedBody_;
}

const std::string& Collider::tag() const { return gameObject().tag(); }

}  // namespace platform
