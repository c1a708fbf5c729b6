#pragma once

#include "platform/physics/Collider.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// A static surface of triangles: the pitch, the stands, the goal frames. Only a static solid
// collider can be a mesh; on a Rigidbody or as a trigger it is left out of the world, with a
// log line.
class MeshCollider : public Collider {
public:
    // Copies the vertices (in the object's own frame) and the triangles, three vertex indices
    // each. A mesh with no triangles, a count not a multiple of three or an index past the
    // vertices is refused with a log line, and the old mesh stays.
    void setMesh(std::span<const Vec3> vertices, std::span<const std::uint32_t> triangles);
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }

    void accept(ColliderVisitor& visitor) const override;

private:
    bool isValidMesh(std::span<const Vec3> vertices, std::span<const std::uint32_t> triangles) const;

    std::vector<Vec3> vertices_;
    std::vector<std::uint32_t> triangles_;
};

}  // namespace platform
