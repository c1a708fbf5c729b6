#pragma once

// Private to the physics folder (Bullet types).

#include "platform/core/Transform.h"
#include "platform/physics/BuiltShape.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionObjectInfo.h"
#include "platform/physics/Pose.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

namespace platform {

class LayerMatrix;
class Rigidbody;

// One collider as the world keeps it: its shape, and for a trigger or a static collider its
// own collision object. A solid collider on a body is instead a part of that body's shape.
class ColliderRecord {
public:
    enum class Role : std::uint8_t { Absent, Standalone, Member };

    ColliderRecord(Collider& collider, std::uint32_t id, btDiscreteDynamicsWorld& world);
    ColliderRecord(const ColliderRecord&) = delete;
    ColliderRecord& operator=(const ColliderRecord&) = delete;
    ~ColliderRecord();

    Collider& collider() const { return collider_; }
    std::uint32_t id() const { return id_; }
    // As decided by the last sync.
    Role role() const { return role_; }
    Rigidbody* owner() const { return owner_; }
    // For the collider's present values; a new one after every change.
    const std::shared_ptr<BuiltShape>& shape() const { return shape_; }

    // Runs at the start of a step: decides the collider's role as its object now is and,
    // for a standalone collider, builds its object or moves it where code put it.
    void sync(const LayerMatrix& layers);
    // The rest of a step's sync, for a standalone collider whose role and object are as the
    // last sync left them: moves its object where code put it. Inline, as it runs for every
    // static collider in every step, and nearly always finds that nothing above it moved.
    void followTransform() {
        if (collider_.transform().lastMoveOfChain() > poseReadAt_) moveObject();
    }
    // The layer matrix has changed.
    void applyLayers(const LayerMatrix& layers);

private:
    // What the role was decided from: while none of it changes, neither does the role.
    struct RoleInputs {
        std::uint64_t structureVersion = 0;
        std::uint64_t activationVersion = 0;
        std::uint32_t colliderRevision = 0;
        bool enabled = false;
        bool operator==(const RoleInputs&) const = default;
    };

    RoleInputs roleInputs() const;
    Role decideRole();
    bool refreshShape();
    bool refusesMesh();
    void placeObject(const LayerMatrix& layers);
    void moveObject();
    void removeObject();

    Collider& collider_;
    const std::uint32_t id_;
    btDiscreteDynamicsWorld& world_;
    Role role_ = Role::Absent;
    Rigidbody* owner_ = nullptr;
    // Zero versions, which the engine never has: the first sync decides.
    RoleInputs roleDecidedFrom_;

    std::shared_ptr<BuiltShape> shape_;
    std::uint32_t shapeRevision_ = 0;
    bool shapeTried_ = false;
    bool refusalLogged_ = false;

    // The standalone object and what it was built from.
    std::shared_ptr<BuiltShape> objectShape_;
    std::unique_ptr<btCollisionObject> object_;
    Rigidbody* objectOwner_ = nullptr;
    CollisionObjectInfo info_;
    Pose lastPose_;
    // Transform::moveCount() when lastPose_ was read: while nothing above the collider has
    // moved since, its pose is the same and need not be read again.
    std::uint64_t poseReadAt_ = 0;
};

}  // namespace platform
