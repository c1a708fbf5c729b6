/*
 * Builds closed solids and an open sheet as indexed meshes. Each shape first replaces unusable
 * sizes and counts, then adds vertices and triangles to a ShapeBuilder, whose finish() copies them
 * into a new Mesh. Round shapes describe only a profile from top to bottom and leave the turning
 * to revolve(); box and grid place their corners directly. Winding is clockwise from the front
 * throughout, which the renderer's culling relies on.
 */
#include "platform/render/MeshFactory.h"

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace platform {

namespace {

int atLeast(const char* shape, const char* what, int value, int minimum) {
    if (value >= minimum) return value;
    Log::warning(std::string(shape) + ": " + what + " " + std::to_string(value) + " is below " +
                 std::to_string(minimum) + "; using " + std::to_string(minimum));
    return minimum;
}

float positive(const char* shape, const char* what, float value, float fallback) {
    // NaN fails the first test; infinity passes it and needs the second.
    if (value > 0 && std::isfinite(value)) return value;
    Log::warning(std::string(shape) + ": " + what + " " + std::to_string(value) + " is not a positive size; using " +
                 std::to_string(fallback));
    return fallback;
}

class ShapeBuilder {
public:
    // The returned index is what triangle() and quad() take. Corners that share an index share a
    // normal and shade smoothly; a hard edge needs separate vertices at the same position.
    std::uint32_t vertex(Vec3 position, Vec3 normal, Vec2 uv) {
        positions_.push_back(position);
        normals_.push_back(normal);
        uvs_.push_back(uv);
        return static_cast<std::uint32_t>(positions_.size() - 1);
    }
    // Corners in the order a, b, c wind clockwise as seen from the front.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { triangles_.insert(triangles_.end(), {a, b, c}); }
    // Corners named as seen from the front.
    void quad(std::uint32_t bottomLeft, std::uint32_t bottomRight, std::uint32_t topRight, std::uint32_t topLeft) {
        // Both halves share the diagonal from bottom left to top right and keep the clockwise
        // order.
        triangle(bottomLeft, topLeft, topRight);
        triangle(bottomLeft, topRight, bottomRight);
    }
    enum class Surface { Open, Closed };
    std::shared_ptr<Mesh> finish(std::string name, Surface surface) const {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        // Vertices must go in before the rest: the other setters compare with their count and
        // would refuse everything on an empty mesh.
        mesh->setVertices(positions_);
        mesh->setNormals(normals_);
        mesh->setUvs(uvs_);
        mesh->setTriangles(triangles_);
        mesh->setClosed(surface == Surface::Closed);
        return mesh;
    }

private:
    std::vector<Vec3> positions_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uvs_;
    std::vector<std::uint32_t> triangles_;
};

// One point of a profile turned about the y axis; its normal is (outward, up) in the
// plane of the profile.
struct ProfilePoint {
    float radius;
    float y;
    Vec2 normal;
    float v;
};

// Turns a profile, given from top to bottom, once about the y axis. A point of radius 0 (a
// pole, the middle of a cap) makes a fan: one vertex per segment, at the segment's middle
// u, so no triangle has zero area and every vertex is used.
void revolve(ShapeBuilder& shape, std::span<const ProfilePoint> profile, int segments) {
    std::vector<std::uint32_t> upper, lower;
    auto ring = [&](const ProfilePoint& p, std::vector<std::uint32_t>& out) {
        out.clear();
        const bool pole = p.radius <= 0;
        // An ordinary ring repeats its first position at the end, so u can reach 1 instead of
        // running back to 0 across the last segment. With 4 segments it has 5 vertices at u 0,
        // 0.25, 0.5, 0.75 and 1; a pole has 4, at 0.125, 0.375, 0.625 and 0.875.
        for (int j = 0; j < segments + (pole ? 0 : 1); ++j) {
            float u = (static_cast<float>(j) + (pole ? 0.5f : 0.0f)) / static_cast<float>(segments);
            // Angle 0 points along +z and a quarter turn along +x.
            float angle = 2 * mathf::pi * u;
            Vec3 outward{std::sin(angle), 0, std::cos(angle)};
            Vec3 normal = (outward * p.normal.x + Vec3::up() * p.normal.y).normalized();
            out.push_back(shape.vertex({outward.x * p.radius, p.y, outward.z * p.radius}, normal, {u, p.v}));
        }
    };
    // The profile needs at least one point, and two poles must not follow each other: a pole ring
    // has no entry at j + 1 for the last segment, which the fan below reads from the neighbouring
    // ring.
    ring(profile.front(), upper);
    for (std::size_t i = 1; i < profile.size(); ++i) {
        ring(profile[i], lower);
        const bool upperIsPole = profile[i - 1].radius <= 0, lowerIsPole = profile[i].radius <= 0;
        // Seen from outside, j + 1 lies to the left of j.
        for (int j = 0; j < segments; ++j) {
            if (upperIsPole)
                shape.triangle(lower[j + 1], upper[j], lower[j]);
            else if (lowerIsPole)
                shape.triangle(lower[j], upper[j + 1], upper[j]);
            else
                shape.quad(lower[j + 1], lower[j], upper[j], upper[j + 1]);
        }
        // The lower ring becomes the next band's upper one, so neighbouring bands share vertices;
        // the other vector is cleared and refilled.
        std::swap(upper, lower);
    }
}

}  // namespace

std::shared_ptr<Mesh> MeshFactory::box(Vec3 size) {
    Vec3 half{positive("box", "width", size.x, 1) / 2, positive("box", "height", size.y, 1) / 2,
              positive("box", "depth", size.z, 1) / 2};
    struct Face {
        Vec3 normal, up;
    };
    const Face faces[] = {{Vec3::right(), Vec3::up()}, {Vec3::left(), Vec3::up()},
                          {Vec3::forward(), Vec3::up()}, {Vec3::back(), Vec3::up()},
                          {Vec3::up(), Vec3::forward()}, {Vec3::down(), Vec3::forward()}};
    ShapeBuilder shape;
    for (const Face& f : faces) {
        // Right as seen when looking at the face from outside, in a left-handed frame.
        Vec3 right = Vec3::cross(f.normal, f.up);
        auto corner = [&](float r, float u) {
            // The sum is a corner of a cube from -1 to 1, stretched by the half sizes. For size
            // (2, 4, 6), the bottom left of the +x face is (1, -1, -1), which becomes (1, -2, -3)
            // with uv (0, 0).
            return shape.vertex(Vec3::scale(f.normal + right * r + f.up * u, half), f.normal,
                                {(r + 1) / 2, (u + 1) / 2});
        };
        std::uint32_t bl = corner(-1, -1), br = corner(1, -1), tr = corner(1, 1), tl = corner(-1, 1);
        shape.quad(bl, br, tr, tl);
    }
    return shape.finish("box", ShapeBuilder::Surface::Closed);
}

std::shared_ptr<Mesh> MeshFactory::sphere(float radius, int segments, int rings) {
    radius = positive("sphere", "radius", radius, 0.5f);
    segments = atLeast("sphere", "segments", segments, 3);
    rings = atLeast("sphere", "rings", rings, 2);
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        float polar = mathf::pi * static_cast<float>(i) / static_cast<float>(rings);
        // Poles get an exact 0, because std::sin of a rounded pi is not exactly 0 and revolve()
        // recognises a pole by its radius. With 2 rings the radii are 0, radius, 0.
        float along = (i == 0 || i == rings) ? 0 : std::sin(polar);
        profile.push_back({radius * along, radius * std::cos(polar), {along, std::cos(polar)},
                           1 - static_cast<float>(i) / static_cast<float>(rings)});
    }
    ShapeBuilder shape;
    revolve(shape, profile, segments);
    return shape.finish("sphere", ShapeBuilder::Surface::Closed);
}

std::shared_ptr<Mesh> MeshFactory::cylinder(float radius, float height, int segments) {
    radius = positive("cylinder", "radius", radius, 0.5f);
    float top = positive("cylinder", "height", height, 2) / 2;
    segments = atLeast("cylinder", "segments", segments, 3);
    // Each rim appears in both a cap and the side with different normals, which keeps the edge
    // sharp. At 24 segments that makes 49 vertices per cap and 50 for the side, 148 in all.
    const ProfilePoint topCap[] = {{0, top, {0, 1}, 1}, {radius, top, {0, 1}, 1}};
    const ProfilePoint side[] = {{radius, top, {1, 0}, 1}, {radius, -top, {1, 0}, 0}};
    const ProfilePoint bottomCap[] = {{radius, -top, {0, -1}, 0}, {0, -top, {0, -1}, 0}};
    ShapeBuilder shape;
    revolve(shape, topCap, segments);
    revolve(shape, side, segments);
    revolve(shape, bottomCap, segments);
    return shape.finish("cylinder", ShapeBuilder::Surface::Closed);
}

std::shared_ptr<Mesh> MeshFactory::capsule(float radius, float height, int segments, int ringsPerCap) {
    radius = positive("capsule", "radius", radius, 0.5f);
    height = positive("capsule", "height", height, 2);
    segments = atLeast("capsule", "segments", segments, 3);
    ringsPerCap = atLeast("capsule", "rings per cap", ringsPerCap, 1);
    // Half the length of the straight part. Radius 0.5 and height 2 give shaft 0.5 and end 1;
    // height 0.6 gives shaft 0 and a sphere of radius 0.5.
    const float shaft = std::max(0.0f, height / 2 - radius);
    const float end = shaft + radius;
    std::vector<ProfilePoint> profile;
    auto addPoint = [&](float polar, float centreY, bool pole) {
        float along = pole ? 0 : std::sin(polar);
        float y = centreY + radius * std::cos(polar);
        // Here v follows height, not angle, so the texture is not squeezed along the shaft: with
        // end 1, the upper equator at y 0.5 gets v 0.75.
        profile.push_back({radius * along, y, {along, std::cos(polar)}, (y + end) / (2 * end)});
    };
    // This half stops at the upper equator and the next starts at the lower one; the band
    // revolve() puts between them is the shaft.
    for (int i = 0; i <= ringsPerCap; ++i)
        addPoint(mathf::pi / 2 * static_cast<float>(i) / static_cast<float>(ringsPerCap), shaft, i == 0);
    // With no shaft the two equators coincide; the second would only add flat triangles.
    for (int i = shaft > 0 ? 0 : 1; i <= ringsPerCap; ++i)
        addPoint(mathf::pi / 2 * (1 + static_cast<float>(i) / static_cast<float>(ringsPerCap)), -shaft,
                 i == ringsPerCap);
    ShapeBuilder shape;
    revolve(shape, profile, segments);
    return shape.finish("capsule", ShapeBuilder::Surface::Closed);
}

std::shared_ptr<Mesh> MeshFactory::grid(float width, float depth, int columns, int rows) {
    width = positive("grid", "width", width, 1);
    depth = positive("grid", "depth", depth, 1);
    columns = atLeast("grid", "columns", columns, 2);
    rows = atLeast("grid", "rows", rows, 2);
    ShapeBuilder shape;
    for (int k = 0; k < rows; ++k)
        for (int i = 0; i < columns; ++i) {
            // Dividing by columns - 1 is why at least 2 are required. Three columns over width 4
            // give x of -2, 0 and 2.
            float u = static_cast<float>(i) / static_cast<float>(columns - 1);
            float v = static_cast<float>(k) / static_cast<float>(rows - 1);
            shape.vertex({(u - 0.5f) * width, 0, (v - 0.5f) * depth}, Vec3::up(), {u, v});
        }
    // Seen from above, +x is to the right and +z is up the picture.
    auto at = [columns](int i, int k) { return static_cast<std::uint32_t>(k * columns + i); };
    // The last row and column start no cell, so 3 × 3 vertices make 4 quads, or 8 triangles.
    for (int k = 0; k + 1 < rows; ++k)
        for (int i = 0; i + 1 < columns; ++i) shape.quad(at(i, k), at(i + 1, k), at(i + 1, k + 1), at(i, k + 1));
    // Open, because the outer edges belong to a single triangle.
    return shape.finish("grid", ShapeBuilder::Surface::Open);
}

}  // namespace platform
