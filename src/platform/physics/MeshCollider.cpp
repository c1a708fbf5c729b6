/*
 * Checks a new mesh in full before storing any of it, so a refused one never leaves half its data
 * behind.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/ColliderVisitor.h"
#include "platform/physics/ValueCheck.h"

#include <algorithm>
#include <string>

namespace platform {

void MeshCollider::setMesh(std::span<const Vec3> vertices, std::span<const std::uint32_t> triangles) {
    if (!isValidMesh(vertices, triangles)) return;
    vertices_.assign(vertices.begin(), vertices.end());
    triangles_.assign(triangles.begin(), triangles.end());
    // Comes after both copies, so that new triangles are not announced while the old vertices are
    // still in place.
    changed();
}

bool MeshCollider::isValidMesh(std::span<const Vec3> vertices, std::span<const std::uint32_t> triangles) const {
    const std::string refused = "MeshCollider of '" + gameObject().name() + "' refuses the mesh: ";
    // Zero is a multiple of three, so the empty list needs its own test.
    if (triangles.empty() || triangles.size() % 3 != 0) {
        Log::error(refused + std::to_string(triangles.size()) + " indices do not make whole triangles");
        return false;
    }
    // With 4 vertices, index 3 passes and 4 is refused; with none, any index is.
    if (std::ranges::any_of(triangles, [&](std::uint32_t i) { return i >= vertices.size(); })) {
        Log::error(refused + "an index is past its " + std::to_string(vertices.size()) + " vertices");
        return false;
    }
    for (Vec3 v : vertices)
        if (!valuecheck::finite(*this, "MeshCollider vertex", v)) return false;
    return true;
}

// Here *this is a MeshCollider, which selects the visitor's mesh overload.
void MeshCollider::accept(ColliderVisitor& visitor) const { visitor.visit(*this); }

}  // namespace platform
