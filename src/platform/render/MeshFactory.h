#pragma once

#include "platform/render/Mesh.h"

#include <memory>

namespace platform {

// The shapes the content kit builds its models from, centred on the origin, with outward
// normals and uvs in [0, 1]. Round shapes stand on the y axis; their uv u goes once around
// (the seam's vertices are doubled; a pole has one vertex per segment) and v runs from the
// bottom (0) to the top (1).
// Counts below a shape's minimum and sizes that are not positive are logged and replaced.
class MeshFactory {
public:
    // 24 vertices, four per face, so each face is flat; each face's uvs span [0, 1].
    static std::shared_ptr<Mesh> box(Vec3 size = Vec3::one());
    // A uv sphere: `segments` around (at least 3), `rings` from pole to pole (at least 2).
    static std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // A closed cylinder whose flat caps have their own vertices.
    static std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 2, int segments = 24);
    // Two half spheres joined by a cylinder; height is end to end and never less than a sphere.
    // ringsPerCap (at least 1) bands make each half sphere.
    static std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2, int segments = 24,
                                         int ringsPerCap = 6);
    // A flat sheet in the xz plane facing +y with columns × rows vertices (each at least 2),
    // x across the columns and z across the rows; what nets are made of.
    static std::shared_ptr<Mesh> grid(float width, float depth, int columns, int rows);
};

}  // namespace platform
