#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/render/Bounds.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Triangles over vertices in the mesh's own coordinates, with per-vertex normals, uvs and
// optional colours. A front face winds clockwise as seen from its front, so in our
// left-handed frame its normal is cross(b - a, c - a); the renderer culls the other side.
//
// The mesh is always consistent: each of normals, uvs and colours is either empty or one
// per vertex, and every index names a vertex. A change that would break that is logged and
// refused. Every change bumps version(), so the renderer knows to upload it again.
//
// Meshes are shared by std::shared_ptr; code that moves vertices (a bulging net) works on
// its own clone(), never on a mesh that other objects wear.
class Mesh {
public:
    explicit Mesh(std::string name = "");
    Mesh& operator=(const Mesh&) = delete;

    // A copy with the same data and a new id.
    std::shared_ptr<Mesh> clone() const;

    std::uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    std::uint64_t version() const { return version_; }

    std::size_t vertexCount() const { return vertices_.size(); }
    std::size_t triangleCount() const { return triangles_.size() / 3; }

    const std::vector<Vec3>& vertices() const { return vertices_; }
    // Same count: copied in place. Another count drops normals, uvs and colours, which
    // described the old vertices; refused while triangles name vertices past the new count.
    bool setVertices(std::span<const Vec3> vertices);
    const std::vector<Vec3>& normals() const { return normals_; }
    bool setNormals(std::span<const Vec3> normals);
    const std::vector<Vec2>& uvs() const { return uvs_; }
    bool setUvs(std::span<const Vec2> uvs);
    const std::vector<Color>& colors() const { return colors_; }
    bool setColors(std::span<const Color> colors);
    // Three vertex indices per triangle.
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    bool setTriangles(std::span<const std::uint32_t> indices);

    // Smooth normals from the triangles, each face weighted by its area; a vertex on no
    // triangle gets a zero normal.
    void recalculateNormals();
    // Kept current by setVertices.
    const Bounds& bounds() const { return bounds_; }

    // A closed surface: every edge shared by two triangles, every face turned outward, and it
    // never passes through itself. Seen from any side, its faces turned away then lie behind
    // those turned toward the eye, so a pass that keeps only the nearest surface (the sun's
    // shadow map) may leave them out. Whoever builds the mesh says so; clear() drops it.
    bool closed() const { return closed_; }
    void setClosed(bool closed) { closed_ = closed; }

    void clear();

private:
    Mesh(const Mesh&) = default;
    template <class T>
    bool setAttribute(std::vector<T>& attribute, std::span<const T> values, const char* what);
    void recalculateBounds();

    std::uint64_t id_;
    std::string name_;
    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uvs_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> triangles_;
    Bounds bounds_;
    std::uint64_t version_ = 1;
    bool closed_ = false;
};

}  // namespace platform
