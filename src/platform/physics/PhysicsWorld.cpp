#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderRecord.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace platform {

namespace {

// Two surfaces meet with the average of their friction and of their bounciness, as the scenes
// expect; Bullet would multiply them, so that a bouncy ball on a dead pitch never bounced.
btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
}

btScalar averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

}  // namespace

class PhysicsWorld::Impl {
public:
    Impl() {
        broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
        // Gravity and drag are applied to the velocities by PhysicsBody, in the game's terms.
        world_.setGravity(btVector3(0, 0, 0));
        // Static objects are moved by hand when code moves them; only awake ones need refreshing.
        world_.setForceUpdateAllAabbs(false);
        gCalculateCombinedFrictionCallback = &averageFriction;
        gCalculateCombinedRestitutionCallback = &averageRestitution;
    }

    void track(Rigidbody& rigidbody) {
        bodies_.push_back(std::make_unique<PhysicsBody>(rigidbody, world_));
        tracked(rigidbody.engine());
    }

    void track(Collider& collider) {
        colliders_.push_back(std::make_unique<ColliderRecord>(collider, nextColliderId_++, world_));
        tracked(collider.engine());
    }

    void step(float dt) {
        if (layersChanged_) applyLayers();
        syncColliders();
        for (auto& body : bodies_) body->sync(layers_);
        for (auto& body : bodies_) body->integrate(dt, gravity_);
        // One step of exactly dt: no substeps, no interpolation.
        world_.stepSimulation(dt, 0);
        for (auto& body : bodies_) body->writeBack();
        contacts_.gather(dispatcher_);
        contacts_.dispatch();
    }

    void forget(GameObject& object) {
        rolesStale_ = true;
        std::erase_if(colliders_, [&](const std::unique_ptr<ColliderRecord>& record) {
            if (&record->collider().gameObject() != &object) return false;
            contacts_.forget(record->collider());
            return true;
        });
        std::erase_if(bodies_, [&](const std::unique_ptr<PhysicsBody>& body) {
            return &body->rigidbody().gameObject() == &object;
        });
    }

    void setLayerCollision(int a, int b, bool meet) {
        if (layers_.set(a, b, meet)) layersChanged_ = true;
    }

    Vec3 gravity_{0, -9.81f, 0};
    LayerMatrix layers_;

private:
    // What the colliders' roles were last decided from: while none of it changes, no collider
    // comes, goes or changes its part, and no body's members change.
    struct RoleLook {
        std::uint64_t structureVersion = 0;
        std::uint64_t activationVersion = 0;
        std::uint64_t colliderChanges = 0;
        bool operator==(const RoleLook&) const = default;
    };

    void tracked(const Engine& engine) {
        engine_ = &engine;
        rolesStale_ = true;
    }

    RoleLook roleLook() const {
        return {engine_->structureVersion(), engine_->activationVersion(), Collider::changeCount()};
    }

    void applyLayers() {
        for (auto& body : bodies_) body->applyLayers(layers_);
        for (auto& record : colliders_) record->applyLayers(layers_);
        layersChanged_ = false;
    }

    void syncColliders() {
        if (!engine_) return;
        const RoleLook look = roleLook();
        if (!rolesStale_ && look == rolesDecidedFrom_) {
            // Nearly every step of a match: only the colliders with objects of their own can
            // have been moved by code; the members move with their bodies.
            for (ColliderRecord* record : standalone_) record->followTransform();
            return;
        }
        standalone_.clear();
        for (auto& body : bodies_) body->clearMembers();
        for (auto& record : colliders_) {
            const bool wasPresent = record->role() != ColliderRecord::Role::Absent;
            record->sync(layers_);
            if (wasPresent && record->role() == ColliderRecord::Role::Absent) contacts_.forget(record->collider());
            if (record->role() == ColliderRecord::Role::Member)
                if (PhysicsBody* body = bodyOf(*record->owner())) body->addMember(*record);
            if (record->role() == ColliderRecord::Role::Standalone) standalone_.push_back(record.get());
        }
        rolesDecidedFrom_ = look;
        rolesStale_ = false;
    }

    PhysicsBody* bodyOf(const Rigidbody& rigidbody) const {
        auto it = std::ranges::find_if(bodies_, [&](const auto& body) { return &body->rigidbody() == &rigidbody; });
        return it == bodies_.end() ? nullptr : it->get();
    }

    // Declared in the order Bullet needs them built; the records go first, leaving the world.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    PairFilter filter_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    ContactTracker contacts_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    // The records with a collision object of their own, in the order of colliders_.
    std::vector<ColliderRecord*> standalone_;
    const Engine* engine_ = nullptr;
    RoleLook rolesDecidedFrom_;
    // A body or collider came or went since the roles were last decided.
    bool rolesStale_ = true;
    std::uint32_t nextColliderId_ = 0;
    bool layersChanged_ = false;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::gravity() const { return impl_->gravity_; }

void PhysicsWorld::setGravity(Vec3 gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z)) {
        Log::error("physics gravity must be finite; it stays as it was");
        return;
    }
    impl_->gravity_ = gravity;
}

void PhysicsWorld::setLayerCollision(int a, int b, bool meet) {
    if (!LayerMatrix::isLayer(a) || !LayerMatrix::isLayer(b)) {
        Log::error("physics layers are 0 to 31, not " + std::to_string(a) + " and " + std::to_string(b) +
                   "; the collision matrix stays as it was");
        return;
    }
    impl_->setLayerCollision(a, b, meet);
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    return LayerMatrix::isLayer(a) && LayerMatrix::isLayer(b) && impl_->layers_.meet(a, b);
}

void PhysicsWorld::fixedStep(float dt) {
    if (!(std::isfinite(dt) && dt > 0)) {
        Log::error("a physics step needs a time above 0, not " + std::to_string(dt) + "; the step is skipped");
        return;
    }
    impl_->step(dt);
}

void PhysicsWorld::objectDestroyed(GameObject& object) { impl_->forget(object); }

void PhysicsWorld::track(Rigidbody& rigidbody) { impl_->track(rigidbody); }

void PhysicsWorld::track(Collider& collider) { impl_->track(collider); }

}  // namespace platform
