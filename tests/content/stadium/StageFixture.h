/*
 * Measures built scenes for the stadium tests: boxes in world space, searches through the scene,
 * and tests of points and segments against mesh triangles. The mesh tests bring their points into
 * the object's own space and then walk the triangle list three indices at a time, so moved or
 * turned objects need no special care. segmentHitsMesh first tries the world box through
 * worldBounds and segmentHitsBox, and looks at triangles only if that is hit. The helpers
 * dereference the renderer's mesh unchecked, so it must have one.
 */
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Vec2.h"
#include "platform/render/Bounds.h"
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Helpers for looking at a built stage in the pitch frame.
namespace stage {

// The world-space box round a renderer's mesh.
inline platform::Bounds worldBounds(const platform::MeshRenderer& renderer) {
    const platform::Bounds local = renderer.mesh()->bounds();
    const platform::Transform& t = renderer.transform();
    // Starts from a real corner, since an empty box at the origin would stretch the result to
    // include the origin.
    platform::Bounds out{t.transformPoint(local.min), t.transformPoint(local.min)};
    // The three bits of the counter choose min or max per axis: corner 5 is binary 101 and takes
    // max x, min y, max z. All eight are needed because a rotation can make any of them the
    // outermost.
    for (int corner = 0; corner < 8; ++corner)
        out.encapsulate(t.transformPoint({corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                                          corner & 4 ? local.max.z : local.min.z}));
    return out;
}

inline std::vector<platform::MeshRenderer*> renderersUnder(platform::GameObject& root) {
    std::vector<platform::MeshRenderer*> out;
    std::vector<platform::Transform*> open{&root.transform()};
    while (!open.empty()) {
        // Walks the tree with its own stack, root included. The last child is visited first, so
        // callers must not rely on the order.
        platform::Transform* t = open.back();
        open.pop_back();
        if (auto* r = t->gameObject().getComponent<platform::MeshRenderer>()) out.push_back(r);
        for (platform::Transform* child : t->children()) open.push_back(child);
    }
    return out;
}

inline std::vector<platform::GameObject*> named(platform::Engine& engine, std::string_view name) {
    std::vector<platform::GameObject*> out;
    for (const auto& object : engine.objects())
        if (object->name() == name && !object->isDestroyed()) out.push_back(object.get());
    return out;
}

// Does the segment from a to b pass through the box?
inline bool segmentHitsBox(platform::Vec3 a, platform::Vec3 b, const platform::Bounds& box) {
    // The part of the segment inside the box so far, as fractions of its length; each axis narrows
    // it. Going from x = 0 to 10 through a box from 4 to 6 leaves 0.4 to 0.6.
    float enter = 0, leave = 1;
    const float from[3] = {a.x, a.y, a.z}, to[3] = {b.x, b.y, b.z};
    const float lo[3] = {box.min.x, box.min.y, box.min.z}, hi[3] = {box.max.x, box.max.y, box.max.z};
    for (int axis = 0; axis < 3; ++axis) {
        const float d = to[axis] - from[axis];
        // The segment runs parallel to these two faces, so it is between them all the way or not
        // at all, and dividing by d would fail.
        if (d == 0) {
            if (from[axis] < lo[axis] || from[axis] > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - from[axis]) / d, t1 = (hi[axis] - from[axis]) / d;
        // Travelling towards smaller values meets the high face first, so the two fractions come
        // out reversed.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

// Every triangle of the mesh winds so that its front (clockwise, cross(b − a, c − a))
// faces the way its vertices' normals point.
inline void expectWindingMatchesNormals(const platform::Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& tri = mesh.triangles();
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(n.size(), v.size()) << mesh.name();
    for (std::size_t i = 0; i < tri.size(); i += 3) {
        const platform::Vec3 face = platform::Vec3::cross(v[tri[i + 1]] - v[tri[i]], v[tri[i + 2]] - v[tri[i]]);
        const platform::Vec3 normal = n[tri[i]] + n[tri[i + 1]] + n[tri[i + 2]];
        // Only the sign matters, so neither vector is normalised. A triangle without area gives 0
        // and fails as well.
        ASSERT_GT(platform::Vec3::dot(face, normal), 0) << mesh.name() << " triangle " << i / 3;
    }
}

// Where a vertical line through (x, z) crosses a flat mesh lying in the xz plane of its
// object, as the uv there; nothing if no triangle covers the point.
inline std::optional<platform::Vec2> uvAt(const platform::MeshRenderer& renderer, float x, float z) {
    const platform::Mesh& mesh = *renderer.mesh();
    const platform::Vec3 p = renderer.transform().inverseTransformPoint({x, 0, z});
    const auto& v = mesh.vertices();
    const auto& tri = mesh.triangles();
    for (std::size_t i = 0; i < tri.size(); i += 3) {
        const platform::Vec3 a = v[tri[i]], b = v[tri[i + 1]], c = v[tri[i + 2]];
        const float det = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
        // Zero means that the triangle has no area seen from above, so it cannot cover a point.
        if (std::fabs(det) < 1e-12f) continue;
        // s and t are the shares of b and c in the point. With a (0, 0), b (4, 0), c (0, 4) and
        // the point (1, 2), det is 16, s is 0.25 and t is 0.5: inside, as their sum is at most 1.
        const float s = ((p.x - a.x) * (c.z - a.z) - (c.x - a.x) * (p.z - a.z)) / det;
        const float t = ((b.x - a.x) * (p.z - a.z) - (p.x - a.x) * (b.z - a.z)) / det;
        if (s < 0 || t < 0 || s + t > 1) continue;
        // A mesh without uvs still reports that the point is covered, with a zero uv in place of
        // nothing.
        if (mesh.uvs().empty()) return platform::Vec2{};
        const auto& uv = mesh.uvs();
        return uv[tri[i]] + (uv[tri[i + 1]] - uv[tri[i]]) * s + (uv[tri[i + 2]] - uv[tri[i]]) * t;
    }
    return std::nullopt;
}

// Does the segment from a to b (world points) cross one of the renderer's triangles?
inline bool segmentHitsMesh(platform::Vec3 a, platform::Vec3 b, const platform::MeshRenderer& renderer) {
    if (!segmentHitsBox(a, b, worldBounds(renderer))) return false;
    // Moving both ends into the mesh's space keeps fractions along the segment unchanged, so t
    // below still runs from 0 to 1.
    const platform::Vec3 from = renderer.transform().inverseTransformPoint(a);
    const platform::Vec3 along = renderer.transform().inverseTransformPoint(b) - from;
    const auto& v = renderer.mesh()->vertices();
    const auto& tri = renderer.mesh()->triangles();
    for (std::size_t i = 0; i < tri.size(); i += 3) {
        const platform::Vec3 p0 = v[tri[i]], e1 = v[tri[i + 1]] - p0, e2 = v[tri[i + 2]] - p0;
        const platform::Vec3 h = platform::Vec3::cross(along, e2);
        const float det = platform::Vec3::dot(e1, h);
        // The segment is parallel to the triangle, or the triangle has no area. The sign of det is
        // not tested, so hits from the front and the back both count.
        if (std::fabs(det) < 1e-12f) continue;
        const platform::Vec3 s = from - p0;
        const float u = platform::Vec3::dot(s, h) / det;
        if (u < 0 || u > 1) continue;
        const platform::Vec3 q = platform::Vec3::cross(s, e1);
        const float w = platform::Vec3::dot(along, q) / det;
        if (w < 0 || u + w > 1) continue;
        const float t = platform::Vec3::dot(e2, q) / det;
        // The line meets the triangle; this keeps only crossings between the two ends, the ends
        // included.
        if (t >= 0 && t <= 1) return true;
    }
    return false;
}

}  // namespace stage
