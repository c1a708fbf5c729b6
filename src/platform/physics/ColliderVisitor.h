#pragma once

namespace platform {

class BoxCollider;
class CapsuleCollider;
class MeshCollider;
class SphereCollider;

// Tells the kinds of collider apart without asking each one its type.
class ColliderVisitor {
public:
    virtual ~ColliderVisitor() = default;
    virtual void visit(const SphereCollider& sphere) = 0;
    virtual void visit(const BoxCollider& box) = 0;
    virtual void visit(const CapsuleCollider& capsule) = 0;
    virtual void visit(const MeshCollider& mesh) = 0;
};

}  // namespace platform
