#pragma once

// Private to the physics folder (Bullet types).

#include "platform/core/Vec3.h"
#include "platform/physics/BodyShape.h"
#include "platform/physics/BuiltShape.h"
#include "platform/physics/CollisionObjectInfo.h"
#include "platform/physics/Pose.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class ColliderRecord;
class LayerMatrix;
class Rigidbody;
class Transform;

// One Rigidbody as the world keeps it: a Bullet body whose shape holds the solid colliders
// that move with it, each at its place relative to the body.
class PhysicsBody {
public:
    PhysicsBody(Rigidbody& rigidbody, btDiscreteDynamicsWorld& world);
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;
    ~PhysicsBody();

    Rigidbody& rigidbody() const { return rigidbody_; }

    // At the start of each step the world names again the solid colliders that move with
    // this body, in the order they were added.
    void clearMembers() { wanted_.clear(); }
    void addMember(ColliderRecord& member) { wanted_.push_back(&member); }

    // Then the body is built, rebuilt after a change, taken out while its object is hidden, or
    // moved where code put it.
    void sync(const LayerMatrix& layers);
    // Gravity, forces and drag, then the velocities go to Bullet.
    void integrate(float dt, Vec3 gravity);
    // After the step: the pose to the transform, the velocities to the Rigidbody.
    void writeBack();
    void applyLayers(const LayerMatrix& layers);

private:
    struct Member {
        ColliderRecord* record;
        // Held, so the body's shape stays whole whatever happens to the collider meanwhile.
        std::shared_ptr<BuiltShape> shape;
        Pose placement;
        // The collider's node and center, read in every step: a new center makes a new shape,
        // and so a new body.
        const Transform* node;
        Vec3 center;
    };

    bool isLive() const;
    bool needsRebuild() const;
    void build(const LayerMatrix& layers);
    void takeMembers();
    btVector3 inertiaFor(float mass) const;
    void applyConstraints();
    void enableContinuousCollision();
    void fillInfo();
    void followTransform();
    void placeMembers();
    void leave();
    void removeBody();

    Rigidbody& rigidbody_;
    btDiscreteDynamicsWorld& world_;
    std::vector<ColliderRecord*> wanted_;
    std::vector<Member> members_;
    // The shape of a body with no solid collider: it still falls, it touches nothing.
    btEmptyShape noShape_;
    std::unique_ptr<BodyShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    CollisionObjectInfo info_;
    Pose lastPose_;
    // Transform::moveCount() when lastPose_ was read (see ColliderRecord).
    std::uint64_t poseReadAt_ = 0;
    std::uint32_t builtRevision_ = 0;
};

}  // namespace platform
