/*
 * Collects positions, normals and uvs in step, so that one index names a vertex in all three, and
 * triangles as index triples. Vertices must be added before the triangles that use them.
 */
#include "content/stadium/MeshBuilder.h"

namespace content {

using platform::Vec2;
using platform::Vec3;

std::uint32_t MeshBuilder::vertex(Vec3 position, Vec3 normal, Vec2 uv) {
    positions_.push_back(position);
    normals_.push_back(normal);
    uvs_.push_back(uv);
    return static_cast<std::uint32_t>(positions_.size() - 1);
}

void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    triangles_.insert(triangles_.end(), {a, b, c});
}

// Needs the positions of all three corners. The cross product points out of the front of a
// clockwise triangle, so a negative dot product means that two corners must swap.
void MeshBuilder::triangleFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 front) {
    Vec3 normal = Vec3::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    if (Vec3::dot(normal, front) >= 0)
        triangle(a, b, c);
    else
        triangle(a, c, b);
}

void MeshBuilder::quad(std::uint32_t bottomLeft, std::uint32_t bottomRight, std::uint32_t topRight,
                       std::uint32_t topLeft) {
    triangle(bottomLeft, topLeft, topRight);
    triangle(bottomLeft, topRight, bottomRight);
}

// The normal comes from three corners only, so all four must lie in one plane.
void MeshBuilder::rectangle(Vec3 bottomLeft, Vec3 bottomRight, Vec3 topRight, Vec3 topLeft, Vec2 uvMin, Vec2 uvMax) {
    Vec3 normal = Vec3::cross(topLeft - bottomLeft, topRight - bottomLeft).normalized();
    quad(vertex(bottomLeft, normal, uvMin), vertex(bottomRight, normal, {uvMax.x, uvMin.y}),
         vertex(topRight, normal, uvMax), vertex(topLeft, normal, {uvMin.x, uvMax.y}));
}

// Leaves the gathered data in place, so the builder can still be used afterwards.
std::shared_ptr<platform::Mesh> MeshBuilder::finish(std::string name) const {
    auto mesh = std::make_shared<platform::Mesh>(std::move(name));
    mesh->setVertices(positions_);
    mesh->setNormals(normals_);
    mesh->setUvs(uvs_);
    mesh->setTriangles(triangles_);
    return mesh;
}

}  // namespace content
