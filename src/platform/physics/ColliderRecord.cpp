#include "platform/physics/ColliderRecord.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/ShapeBuilder.h"

namespace platform {

ColliderRecord::ColliderRecord(Collider& collider, std::uint32_t id, btDiscreteDynamicsWorld& world)
    : collider_(collider), id_(id), world_(world) {}

ColliderRecord::~ColliderRecord() { removeObject(); }

void ColliderRecord::sync(const LayerMatrix& layers) {
    // Most colliders keep their role for a whole match: it is decided again only after an
    // object or component came or went, an object was shown or hidden, or the collider changed.
    const RoleInputs inputs = roleInputs();
    if (inputs != roleDecidedFrom_) {
        role_ = decideRole();
        roleDecidedFrom_ = inputs;
    }
    if (role_ != Role::Standalone)
        removeObject();
    else if (!object_ || objectShape_ != shape_ || objectOwner_ != owner_)
        placeObject(layers);
    else
        followTransform();
}

ColliderRecord::RoleInputs ColliderRecord::roleInputs() const {
    const Engine& engine = collider_.engine();
    return {engine.structureVersion(), engine.activationVersion(), collider_.revision(), collider_.enabled()};
}

ColliderRecord::Role ColliderRecord::decideRole() {
    owner_ = nullptr;
    if (!collider_.isActiveAndEnabled()) return Role::Absent;
    owner_ = collider_.attachedRigidbody();
    if (!refreshShape() || refusesMesh()) return Role::Absent;
    return collider_.isTrigger() || !owner_ ? Role::Standalone : Role::Member;
}

bool ColliderRecord::refreshShape() {
    // Every change of the collider's values makes a new shape, so that whoever built from the
    // old one can tell. A collider that gives none is tried again only after a change, so
    // that it says why once.
    if (!shapeTried_ || shapeRevision_ != collider_.revision()) {
        shape_ = ShapeBuilder::build(collider_);
        shapeRevision_ = collider_.revision();
        shapeTried_ = true;
        refusalLogged_ = false;
    }
    return shape_ != nullptr;
}

bool ColliderRecord::refusesMesh() {
    // Bullet has no moving triangle surfaces, and a surface encloses no volume to be inside of.
    if (!shape_->concave || (!owner_ && !collider_.isTrigger())) return false;
    if (!refusalLogged_)
        Log::error("MeshCollider of '" + collider_.gameObject().name() +
                   "' can only be a static solid, not on a Rigidbody nor a trigger; it stays out of the physics");
    refusalLogged_ = true;
    return true;
}

void ColliderRecord::placeObject(const LayerMatrix& layers) {
    removeObject();
    objectShape_ = shape_;
    objectOwner_ = owner_;
    object_ = std::make_unique<btCollisionObject>();
    object_->setCollisionShape(objectShape_->shape.get());
    lastPose_ = colliderWorldPose(collider_);
    poseReadAt_ = Transform::moveCount();
    object_->setWorldTransform(toBullet(lastPose_));
    object_->setFriction(collider_.friction());
    object_->setRestitution(collider_.bounciness());
    if (collider_.isTrigger())
        object_->setCollisionFlags(object_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Bullet skips pairs of two resting objects: a trigger on a body stays awake to meet the
    // static world, a static collider rests (and is moved by hand when code moves it).
    object_->forceActivationState(owner_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    info_ = CollisionObjectInfo{};
    info_.parts = {{&collider_, id_}};
    info_.owner = owner_;
    info_.layer = collider_.layer();
    info_.trigger = collider_.isTrigger();
    object_->setUserPointer(&info_);
    world_.addCollisionObject(object_.get(), LayerMatrix::groupOf(info_.layer), layers.maskOf(info_.layer));
}

void ColliderRecord::moveObject() {
    const Pose now = colliderWorldPose(collider_);
    poseReadAt_ = Transform::moveCount();
    if (now == lastPose_) return;
    object_->setWorldTransform(toBullet(now));
    world_.updateSingleAabb(object_.get());
    lastPose_ = now;
}

void ColliderRecord::removeObject() {
    if (!object_) return;
    world_.removeCollisionObject(object_.get());
    object_.reset();
    objectShape_.reset();
    objectOwner_ = nullptr;
}

void ColliderRecord::applyLayers(const LayerMatrix& layers) {
    if (object_) PairFilter::reapplyLayers(world_, *object_, layers.maskOf(info_.layer));
}

}  // namespace platform
