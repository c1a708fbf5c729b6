/*
 * Turns a collider into a Bullet shape with the object's scale already worked into its dimensions.
 * The static build makes a short-lived builder holding that scale, and the collider's accept calls
 * back the visit for its own type. That visit leaves its result in built_, which build then hands
 * out.
 */
#include "platform/physics/ShapeBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

Vec3 absolute(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

float largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

std::shared_ptr<BuiltShape> wrap(std::unique_ptr<btCollisionShape> shape) {
    auto built = std::make_shared<BuiltShape>();
    built->shape = std::move(shape);
    return built;
}

}  // namespace

std::shared_ptr<BuiltShape> ShapeBuilder::build(const Collider& collider) {
    // A mirrored object has negative scale, and a shape's dimensions must not be negative, so only
    // the size of each factor counts.
    const Vec3 scale = absolute(collider.transform().lossyScale());
    // One flat axis is enough to refuse: scale (1, 0, 1) gives no shape.
    if (std::min({scale.x, scale.y, scale.z}) <= 0) {
        Log::error("the collider of '" + collider.gameObject().name() +
                   "' is scaled to nothing; it stays out of the physics until its values change");
        return nullptr;
    }
    ShapeBuilder builder(scale);
    collider.accept(builder);
    // Still null if the visit returned early, as it does for a mesh without triangles.
    return std::move(builder.built_);
}

void ShapeBuilder::visit(const SphereCollider& sphere) {
    // A ball cannot stretch, so the largest factor counts: radius 0.5 at scale (1, 2, 3) becomes
    // 1.5.
    built_ = wrap(std::make_unique<btSphereShape>(sphere.radius() * largest(scale_)));
}

void ShapeBuilder::visit(const BoxCollider& box) {
    // Bullet takes a box by its half extents, not its full size.
    const Vec3 half = Vec3::scale(box.size(), scale_) * 0.5f;
    auto shape = std::make_unique<btBoxShape>(toBullet(half));
    // Bullet keeps its margin inside a box; a thin box (a board, a line) needs a thinner one.
    const float thinnest = std::min({half.x, half.y, half.z});
    // Lowers the margin, never raises it: a board 0.1 thick has a half thickness of 0.05 and gets
    // at most 0.01. Bullet shrinks the inner box to match, so the outer size stays.
    shape->setMargin(std::min(shape->getMargin(), thinnest * 0.2f));
    built_ = wrap(std::move(shape));
}

void ShapeBuilder::visit(const CapsuleCollider& capsule) {
    using Direction = CapsuleCollider::Direction;
    const Direction axis = capsule.direction();
    const float along = axis == Direction::X ? scale_.x : axis == Direction::Y ? scale_.y : scale_.z;
    const float across = axis == Direction::X   ? std::max(scale_.y, scale_.z)
                         : axis == Direction::Y ? std::max(scale_.x, scale_.z)
                                                : std::max(scale_.x, scale_.y);
    // The radius follows the larger scale across the axis and the height the scale along it.
    // Height 2 and radius 0.5 along Y at scale (1, 2, 1) keep the radius 0.5 and leave a straight
    // part of 4 - 1 = 3. A height below two radii gives 0, which is a ball.
    const float radius = capsule.radius() * across;
    // Bullet measures the straight part between the caps.
    const float straight = std::max(0.0f, capsule.height() * along - 2 * radius);
    switch (axis) {
        case Direction::X:
            built_ = wrap(std::make_unique<btCapsuleShapeX>(radius, straight));
            break;
        case Direction::Y:
            built_ = wrap(std::make_unique<btCapsuleShape>(radius, straight));
            break;
        case Direction::Z:
            built_ = wrap(std::make_unique<btCapsuleShapeZ>(radius, straight));
            break;
    }
}

void ShapeBuilder::visit(const MeshCollider& mesh) {
    if (mesh.triangles().empty()) {
        Log::error("MeshCollider of '" + mesh.gameObject().name() + "' has no mesh; it stays out of the physics");
        return;
    }
    auto built = std::make_shared<BuiltShape>();
    for (Vec3 v : mesh.vertices()) built->meshVertices.push_back(toBullet(Vec3::scale(v, scale_)));
    built->meshIndices.assign(mesh.triangles().begin(), mesh.triangles().end());
    // Bullet keeps pointers into the two vectors instead of copying them, so they must be filled
    // before this and not grow afterwards, and BuiltShape holds them along with the shape. The
    // strides are three ints per triangle and one btVector3 per vertex, which steps over its
    // fourth float.
    built->triangles = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(built->meshIndices.size() / 3), built->meshIndices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(built->meshVertices.size()), built->meshVertices.front().m_floats,
        static_cast<int>(sizeof(btVector3)));
    built->shape =
        std::make_unique<btBvhTriangleMeshShape>(built->triangles.get(), /*useQuantizedAabbCompression*/ true);
    built->concave = true;
    built_ = std::move(built);
}

}  // namespace platform
