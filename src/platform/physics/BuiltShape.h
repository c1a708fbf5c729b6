#pragma once

// Private to the physics folder (Bullet types).

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace platform {

// A collider's shape as Bullet takes it. Shared: a body keeps the shapes of its colliders
// alive until it is rebuilt, even when a collider is rebuilt or destroyed first.
struct BuiltShape {
    // The triangles a mesh shape reads; declared first so that they outlive the shape.
    std::vector<btVector3> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btCollisionShape> shape;
    // A triangle surface: static only, never a trigger.
    bool concave = false;
};

}  // namespace platform
