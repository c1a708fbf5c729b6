#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec3.h"

#include <cstdint>

namespace platform {

// Puts an object under the physics: gravity, drag, impulses and contacts move it, and the
// colliders on it and on its children move with it. A kinematic body is moved by code only
// (its transform leads) and pushes dynamic bodies out of its way.
//
// Velocities live here between physics steps, so code may read and write them at any time:
// the physics world applies them at its next step and writes the result back after it. The
// world must have been added to the engine before the component is (see PhysicsWorld).
class Rigidbody : public Component {
public:
    // Bits for setConstraints: a frozen axis neither moves nor turns under the simulation
    // (world axes). Code may still place the object as it likes.
    enum Constraint : std::uint8_t {
        FreezePositionX = 1 << 0,
        FreezePositionY = 1 << 1,
        FreezePositionZ = 1 << 2,
        FreezeRotationX = 1 << 3,
        FreezeRotationY = 1 << 4,
        FreezeRotationZ = 1 << 5,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };

    float mass() const { return mass_; }
    void setMass(float mass);
    // Per-second drag: each step scales the velocity by 1 / (1 + drag * dt), so a falling body
    // settles at gravity / drag.
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float angularDrag);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on) { useGravity_ = on; }
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool on);
    std::uint8_t constraints() const { return constraints_; }
    void setConstraints(std::uint8_t constraints);
    bool freezeRotation() const { return (constraints_ & FreezeRotation) == FreezeRotation; }
    void setFreezeRotation(bool freeze);

    // Units per second. A kinematic body reports the speed of the moves code gave it; writing
    // its velocity does not move it.
    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 velocity);
    // Radians per second about world axes.
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 angularVelocity);
    // velocity += impulse / mass, at once.
    void addImpulse(Vec3 impulse);
    // Pushes during the next physics step: velocity += force / mass * dt.
    void addForce(Vec3 force);

    // Physics side.
    // Bumped by every change that needs the body rebuilt (mass, kinematic, constraints).
    std::uint32_t revision() const { return revision_; }
    // The forces added since the last step; they are used up by taking them.
    Vec3 takeForce();
    // The velocities the simulation ended a step with.
    void storeSimulatedVelocity(Vec3 velocity, Vec3 angularVelocity);

protected:
    void onAttach() override;

private:
    void changed() { ++revision_; }

    Vec3 velocity_;
    Vec3 angularVelocity_;
    Vec3 force_;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    std::uint32_t revision_ = 0;
    std::uint8_t constraints_ = 0;
    bool useGravity_ = true;
    bool kinematic_ = false;
};

}  // namespace platform
