/*
 * Guards the values that the simulation reads from a body. Mass, the kinematic flag and
 * constraints raise the revision, but only when the value really differs, so setting the same
 * value again causes no rebuild. Drag, velocities and forces are just stored for the next step to
 * pick up.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ValueCheck.h"

namespace platform {

void Rigidbody::onAttach() {
    if (auto* world = engine().system<PhysicsWorld>()) world->track(*this);
}

void Rigidbody::setMass(float mass) {
    if (!valuecheck::positive(*this, "Rigidbody mass", mass) || mass == mass_) return;
    mass_ = mass;
    changed();
}

void Rigidbody::setDrag(float drag) {
    if (valuecheck::nonNegative(*this, "Rigidbody drag", drag)) drag_ = drag;
}

void Rigidbody::setAngularDrag(float angularDrag) {
    if (valuecheck::nonNegative(*this, "Rigidbody angular drag", angularDrag)) angularDrag_ = angularDrag;
}

void Rigidbody::setKinematic(bool on) {
    if (on == kinematic_) return;
    kinematic_ = on;
    changed();
}

void Rigidbody::setConstraints(std::uint8_t constraints) {
    // Bits outside the six axes go before the comparison, so they cannot raise the revision.
    constraints &= FreezeAll;
    if (constraints == constraints_) return;
    constraints_ = constraints;
    changed();
}

void Rigidbody::setFreezeRotation(bool freeze) {
    // Only the three rotation bits change: with FreezePositionY (2) set, freezing gives 58 and
    // unfreezing gives 2 again.
    setConstraints(static_cast<std::uint8_t>(freeze ? constraints_ | FreezeRotation : constraints_ & ~FreezeRotation));
}

void Rigidbody::setVelocity(Vec3 velocity) {
    if (valuecheck::finite(*this, "Rigidbody velocity", velocity)) velocity_ = velocity;
}

void Rigidbody::setAngularVelocity(Vec3 angularVelocity) {
    if (valuecheck::finite(*this, "Rigidbody angular velocity", angularVelocity)) angularVelocity_ = angularVelocity;
}

void Rigidbody::addImpulse(Vec3 impulse) {
    // The division holds because setMass refuses 0; an impulse of 6 on mass 2 adds 3.
    if (valuecheck::finite(*this, "Rigidbody impulse", impulse)) velocity_ += impulse / mass_;
}

void Rigidbody::addForce(Vec3 force) {
    if (valuecheck::finite(*this, "Rigidbody force", force)) force_ += force;
}

Vec3 Rigidbody::takeForce() {
    // Emptied on reading, so a force acts in one step only.
    Vec3 force = force_;
    force_ = Vec3::zero();
    return force;
}

void Rigidbody::storeSimulatedVelocity(Vec3 velocity, Vec3 angularVelocity) {
    velocity_ = velocity;
    angularVelocity_ = angularVelocity;
}

}  // namespace platform
