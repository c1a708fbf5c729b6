#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Vec3.h"

#include <memory>

namespace platform {

class Collider;
class Rigidbody;

// The rigid-body simulation, added once with engine.addSystem<PhysicsWorld>() before any scene
// is built: Rigidbody and Collider components join the world they find when they are added,
// and an engine without a world leaves them as plain values.
//
// Each physics step (fixedStep, after every fixedUpdate):
//  1. bodies and colliders added or changed since the last step are built; those of hidden
//     objects and disabled colliders leave, and an object shown again comes back at rest;
//  2. objects that code moved since the step before take their bodies along; kinematic
//     bodies follow their transforms;
//  3. gravity, forces and drag change the velocities, and the simulation advances by dt;
//  4. the new poses go to the transforms;
//  5. trigger and collision calls go out, found by comparing with the step before:
//     onTriggerEnter once, onTriggerStay every step while inside, onTriggerExit when the pair
//     parts; onCollisionEnter when two solids first touch. They go to every awoken behaviour
//     of the collider's object and, if its body is on another object, of the body's object,
//     as long as that object is active.
// A pair whose collider is hidden, disabled or destroyed is dropped without an exit call.
// Like every other call, an object marked for destruction is simulated and called until the
// destroy takes effect at the end of the frame; from then on it is gone.
// A trigger reports dynamic and kinematic bodies and the triggers on them; two solids touch
// when at least one is dynamic. Dynamic bodies never fall asleep. The same inputs give the
// same results.
class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // (0, -9.81, 0) at first.
    Vec3 gravity() const;
    void setGravity(Vec3 gravity);

    // Whether colliders of the two layers (0 to 31) meet; all do at first. Takes effect at the
    // next step, ending the contacts that it forbids with the usual exit calls.
    void setLayerCollision(int a, int b, bool meet);
    bool layersCollide(int a, int b) const;

    void fixedStep(float dt) override;
    void objectDestroyed(GameObject& object) override;

private:
    friend class Collider;
    friend class Rigidbody;
    void track(Rigidbody& rigidbody);
    void track(Collider& collider);

    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
