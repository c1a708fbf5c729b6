#include "platform/physics/PhysicsBody.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderRecord.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <string>

namespace platform {

namespace {

// Farther than any run in one step (50 units per second).
constexpr float placementDistance = 1.0f;

btVector3 freedomOf(std::uint8_t constraints, std::uint8_t x, std::uint8_t y, std::uint8_t z) {
    return {(constraints & x) ? 0.0f : 1.0f, (constraints & y) ? 0.0f : 1.0f, (constraints & z) ? 0.0f : 1.0f};
}

}  // namespace

PhysicsBody::PhysicsBody(Rigidbody& rigidbody, btDiscreteDynamicsWorld& world) : rigidbody_(rigidbody), world_(world) {}

PhysicsBody::~PhysicsBody() { removeBody(); }

bool PhysicsBody::isLive() const { return rigidbody_.gameObject().activeInHierarchy(); }

void PhysicsBody::sync(const LayerMatrix& layers) {
    if (!isLive()) {
        if (body_) leave();
    } else if (needsRebuild()) {
        build(layers);
    } else {
        followTransform();
    }
}

bool PhysicsBody::needsRebuild() const {
    if (!body_ || builtRevision_ != rigidbody_.revision() || wanted_.size() != members_.size()) return true;
    for (std::size_t i = 0; i < wanted_.size(); ++i)
        if (wanted_[i] != members_[i].record || wanted_[i]->shape() != members_[i].shape) return true;
    return false;
}

void PhysicsBody::build(const LayerMatrix& layers) {
    removeBody();
    takeMembers();
    const bool kinematic = rigidbody_.isKinematic();
    const float mass = kinematic ? 0.0f : rigidbody_.mass();
    btCollisionShape* shape = members_.empty() ? static_cast<btCollisionShape*>(&noShape_) : compound_.get();
    btRigidBody::btRigidBodyConstructionInfo construction(mass, nullptr, shape,
                                                          kinematic ? btVector3(0, 0, 0) : inertiaFor(mass));
    lastPose_ = worldPoseOf(rigidbody_.transform());
    poseReadAt_ = Transform::moveCount();
    construction.m_startWorldTransform = toBullet(lastPose_);
    if (!members_.empty()) {
        const Collider& first = members_.front().record->collider();
        construction.m_friction = first.friction();
        construction.m_restitution = first.bounciness();
    }
    body_ = std::make_unique<btRigidBody>(construction);
    if (kinematic)
        body_->setCollisionFlags((body_->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
    // The ball must answer a kick at any moment: no body ever sleeps.
    body_->forceActivationState(DISABLE_DEACTIVATION);
    applyConstraints();
    if (!kinematic) enableContinuousCollision();
    fillInfo();
    body_->setUserPointer(&info_);
    world_.addRigidBody(body_.get(), LayerMatrix::groupOf(info_.layer), layers.maskOf(info_.layer));
    builtRevision_ = rigidbody_.revision();
}

void PhysicsBody::takeMembers() {
    compound_ = std::make_unique<BodyShape>(static_cast<int>(wanted_.size()));
    const Vec3 bodyScale = rigidbody_.transform().lossyScale();
    for (ColliderRecord* record : wanted_) {
        const Collider& collider = record->collider();
        const Pose placement = colliderPoseInBody(collider, rigidbody_.transform(), bodyScale);
        compound_->addMember(toBullet(placement), record->shape()->shape.get());
        members_.push_back({record, record->shape(), placement, &collider.transform(), collider.center()});
    }
}

btVector3 PhysicsBody::inertiaFor(float mass) const {
    btVector3 inertia(0, 0, 0);
    // One collider (the usual case) gives its exact inertia, so a ball rolls like a ball;
    // Bullet's compound only has a box estimate.
    if (members_.size() == 1)
        members_.front().shape->shape->calculateLocalInertia(mass, inertia);
    else if (!members_.empty())
        compound_->calculateLocalInertia(mass, inertia);
    return inertia;
}

void PhysicsBody::applyConstraints() {
    using C = Rigidbody::Constraint;
    const std::uint8_t c = rigidbody_.constraints();
    body_->setLinearFactor(freedomOf(c, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    body_->setAngularFactor(freedomOf(c, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
}

void PhysicsBody::enableContinuousCollision() {
    if (members_.empty()) return;
    // A shot crosses more than its own size in one step: past that, Bullet sweeps a sphere
    // a little smaller than the body so that it stops at walls instead of passing them.
    btVector3 low, high;
    compound_->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 half = (high - low) * 0.5f;
    const float thinnest = std::min({half.x(), half.y(), half.z()});
    body_->setCcdMotionThreshold(thinnest);
    body_->setCcdSweptSphereRadius(thinnest * 0.8f);
}

void PhysicsBody::fillInfo() {
    info_ = CollisionObjectInfo{};
    info_.owner = &rigidbody_;
    info_.dynamic = !rigidbody_.isKinematic();
    info_.compound = true;
    for (const Member& m : members_) info_.parts.push_back({&m.record->collider(), m.record->id()});
    if (members_.empty()) return;
    info_.layer = members_.front().record->collider().layer();
    const bool oneLayer =
        std::ranges::all_of(members_, [&](const Member& m) { return m.record->collider().layer() == info_.layer; });
    if (!oneLayer)
        Log::warning("the colliders of the body on '" + rigidbody_.gameObject().name() +
                     "' are on different layers; the body goes by layer " + std::to_string(info_.layer) +
                     " of its first");
}

void PhysicsBody::followTransform() {
    if (rigidbody_.transform().lastMoveOfChain() <= poseReadAt_) {
        placeMembers();
        return;
    }
    const Pose now = worldPoseOf(rigidbody_.transform());
    poseReadAt_ = Transform::moveCount();
    if (now != lastPose_) {
        body_->setWorldTransform(toBullet(now));
        // A kinematic body that runs keeps its old pose as Bullet's starting point, from which
        // Bullet takes the speed it pushes others with. One that jumps (a player put on its
        // spot next to the ball) was placed, not run, and must not fling what it lands on;
        // a dynamic body is always simply put there.
        if (info_.dynamic || Vec3::distance(now.position, lastPose_.position) > placementDistance)
            body_->setInterpolationWorldTransform(toBullet(now));
        lastPose_ = now;
    }
    placeMembers();
}

void PhysicsBody::placeMembers() {
    const Transform& bodyNode = rigidbody_.transform();
    const Vec3 bodyScale = bodyNode.lossyScale();
    bool anyMoved = false;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        Member& member = members_[i];
        // Read every step: the clips pose nearly every limb of a keeper in every frame, so
        // asking first whether a member's nodes moved would cost more than it saves.
        const Pose placement = poseInBody(*member.node, member.center, bodyNode, bodyScale);
        if (placement == member.placement) continue;
        // The whole box is made again once, below, from every member's new place.
        compound_->moveMember(static_cast<int>(i), toBullet(placement));
        member.placement = placement;
        anyMoved = true;
    }
    if (anyMoved) compound_->refitBox();
}

void PhysicsBody::integrate(float dt, Vec3 gravity) {
    const Vec3 force = rigidbody_.takeForce();
    if (!body_ || !info_.dynamic) return;
    Vec3 v = rigidbody_.velocity();
    if (rigidbody_.useGravity()) v += gravity * dt;
    v += force * (dt / rigidbody_.mass());
    v /= 1 + rigidbody_.drag() * dt;
    Vec3 w = rigidbody_.angularVelocity() / (1 + rigidbody_.angularDrag() * dt);
    v = Vec3::scale(v, fromBullet(body_->getLinearFactor()));
    w = Vec3::scale(w, fromBullet(body_->getAngularFactor()));
    body_->setLinearVelocity(toBullet(v));
    body_->setAngularVelocity(toBullet(w));
    info_.velocity = v;
}

void PhysicsBody::writeBack() {
    if (!body_) return;
    const Vec3 v = fromBullet(body_->getLinearVelocity());
    rigidbody_.storeSimulatedVelocity(v, fromBullet(body_->getAngularVelocity()));
    if (!info_.dynamic) {
        info_.velocity = v;
        return;
    }
    const Pose pose = fromBullet(body_->getWorldTransform());
    Transform& node = rigidbody_.transform();
    node.setPosition(pose.position);
    node.setRotation(pose.rotation);
    // Read back, not the pose written: through a parent the transform rounds it.
    lastPose_ = worldPoseOf(node);
    poseReadAt_ = Transform::moveCount();
}

void PhysicsBody::applyLayers(const LayerMatrix& layers) {
    if (body_) PairFilter::reapplyLayers(world_, *body_, layers.maskOf(info_.layer));
}

void PhysicsBody::leave() {
    removeBody();
    // Shown again, the body comes back at rest.
    rigidbody_.storeSimulatedVelocity(Vec3::zero(), Vec3::zero());
}

void PhysicsBody::removeBody() {
    if (!body_) return;
    world_.removeRigidBody(body_.get());
    body_.reset();
    compound_.reset();
    members_.clear();
}

}  // namespace platform
