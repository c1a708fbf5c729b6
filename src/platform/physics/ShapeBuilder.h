#pragma once

// Private to the physics folder (Bullet types).

#include "platform/core/Vec3.h"
#include "platform/physics/BuiltShape.h"
#include "platform/physics/ColliderVisitor.h"

#include <memory>

namespace platform {

class Collider;

// Makes the Bullet shape of a collider at its object's present scale.
class ShapeBuilder : private ColliderVisitor {
public:
    // None when the collider cannot give a shape (a mesh collider with no mesh), with a log line.
    static std::shared_ptr<BuiltShape> build(const Collider& collider);

private:
    explicit ShapeBuilder(Vec3 scale) : scale_(scale) {}
    void visit(const SphereCollider& sphere) override;
    void visit(const BoxCollider& box) override;
    void visit(const CapsuleCollider& capsule) override;
    void visit(const MeshCollider& mesh) override;

    Vec3 scale_;
    std::shared_ptr<BuiltShape> built_;
};

}  // namespace platform
