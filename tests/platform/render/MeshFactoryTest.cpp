/*
 * Builds meshes through MeshFactory and checks them as geometry: counts, bounds, winding, normals
 * and whether the surface is closed. Three tests walk one table of shapes, each row pairing a
 * maker with the counts and bounds it must give, so a new row gets all their checks. The others
 * compare a sphere's normals with recalculated ones and pass in arguments that have to be
 * replaced. The grid is the one flat, open shape in the table, and some checks treat it apart.
 */
#include "RenderTestSupport.h"

#include "platform/render/MeshFactory.h"
#include "support/LogCapture.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <memory>

using namespace platform;

namespace {

// One row of the table. It holds a maker and not a mesh, so nothing is built during static
// initialisation and each test calls for its own.
struct Shape {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    std::size_t vertices;
    std::size_t triangles;
    Bounds bounds;
};

// For the sphere, 8 rings of faces leave 7 inner rings of 13 vertices, which with two poles of 12
// makes 115; 6 bands of 24 triangles and two poles of 12 make 168. The short capsule's height of 1
// is less than its two caps of radius 1 need, so it comes out as a ball 2 high whose caps share
// their equator: 3 + 3 - 1 = 5 rings, where the taller one has 4 + 4 = 8.
const Shape shapes[] = {
    {"box", [] { return MeshFactory::box({2, 3, 4}); }, 24, 12, {{-1, -1.5f, -2}, {1, 1.5f, 2}}},
    // Round shapes: (segments + 1) vertices per ring, segments per pole or cap centre.
    {"sphere", [] { return MeshFactory::sphere(2, 12, 8); }, 7 * 13 + 2 * 12, 2 * 12 * 7, {{-2, -2, -2}, {2, 2, 2}}},
    {"cylinder", [] { return MeshFactory::cylinder(0.5f, 3, 12); }, 4 * 13 + 2 * 12, 4 * 12,
     {{-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}}},
    {"capsule", [] { return MeshFactory::capsule(0.5f, 3, 12, 4); }, 8 * 13 + 2 * 12, 2 * 12 * 8,
     {{-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}}},
    {"short capsule", [] { return MeshFactory::capsule(1, 1, 8, 3); }, 5 * 9 + 2 * 8, 2 * 8 * 5, {{-1, -1, -1}, {1, 1, 1}}},
    {"grid", [] { return MeshFactory::grid(4, 6, 5, 7); }, 35, 2 * 4 * 6, {{-2, 0, -3}, {2, 0, 3}}},
};

void expectBoundsNear(const Bounds& a, const Bounds& b) {
    expectNear(a.min, b.min, 1e-4f);
    expectNear(a.max, b.max, 1e-4f);
}

}  // namespace

TEST(MeshFactoryTest, ShapesHaveTheirCountsAndSize) {
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        auto mesh = s.make();
        EXPECT_EQ(mesh->vertexCount(), s.vertices);
        EXPECT_EQ(mesh->triangleCount(), s.triangles);
        EXPECT_EQ(mesh->normals().size(), mesh->vertexCount());
        EXPECT_EQ(mesh->uvs().size(), mesh->vertexCount());
        expectBoundsNear(mesh->bounds(), s.bounds);
    }
}

// Outward normals on clockwise front faces: what the renderer's culling and lighting take.
TEST(MeshFactoryTest, EveryTriangleFacesOutwardAndAgreesWithItsVertexNormals) {
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        auto mesh = s.make();
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto& t = mesh->triangles();
        for (std::size_t i = 0; i < t.size(); i += 3) {
            // Points to the side from which the corners run clockwise, and its length is twice the
            // triangle's area, so two equal corners would give zero.
            Vec3 face = Vec3::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            ASSERT_GT(face.magnitude(), 1e-6f) << "triangle " << i / 3 << " has no area";
            Vec3 middle = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3;
            // The solid shapes are convex and centred on the origin, so an outward face points the
            // same way as its own middle seen from there. The middles of the flat grid lie in its
            // plane, where this dot product would be 0.
            if (s.bounds.size().y > 0) {
                EXPECT_GT(Vec3::dot(face, middle), 0) << "triangle " << i / 3;
            }
            // Above 0.5 means within 60 degrees, which leaves room for smooth vertex normals to
            // tilt away from a flat face.
            for (int k = 0; k < 3; ++k) EXPECT_GT(Vec3::dot(face.normalized(), n[t[i + k]]), 0.5f);
        }
        for (Vec3 normal : n) EXPECT_NEAR(normal.magnitude(), 1, 1e-4f);
        for (Vec2 uv : mesh->uvs()) {
            EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1) << uv.x << "," << uv.y;
        }
    }
}

// What closed() promises the shadow pass: each edge of a closed shape is run once each way, by
// two triangles, so the surface has no rim through which a face turned away could show.
TEST(MeshFactoryTest, ClosedShapesShareEveryEdgeBetweenTwoTrianglesAndOpenOnesSayNot) {
    // Corners by position to a tenth of a millimetre: the seam of a round shape repeats its
    // first column of vertices.
    auto corner = [](Vec3 p) {
        // Rounding to whole steps makes positions that differ by float error equal as map keys:
        // 0.49999 and 0.50001 both become 5000.
        auto step = [](float f) { return static_cast<long>(std::lround(f * 1e4f)); };
        return std::tuple(step(p.x), step(p.y), step(p.z));
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        auto mesh = s.make();
        const auto& v = mesh->vertices();
        const auto& t = mesh->triangles();
        // Counts edges with their direction. Neighbours wound the same way run their shared edge
        // in opposite directions, so on a closed surface a key and its reverse each count 1, while
        // an edge on a rim has no reverse.
        std::map<std::pair<decltype(corner(v[0])), decltype(corner(v[0]))>, int> runs;
        for (std::size_t i = 0; i < t.size(); i += 3)
            for (int k = 0; k < 3; ++k) ++runs[{corner(v[t[i + k]]), corner(v[t[i + (k + 1) % 3]])}];
        bool everyEdgeRunOnceEachWay = true;
        for (const auto& [edge, count] : runs) {
            // Looked up with find, since [] would insert a missing edge into the map while the
            // loop walks it.
            const auto back = runs.find({edge.second, edge.first});
            if (count != 1 || back == runs.end() || back->second != 1) everyEdgeRunOnceEachWay = false;
        }
        EXPECT_EQ(mesh->closed(), everyEdgeRunOnceEachWay);
        // Names the expected answer outright, so a sphere with a hole that also reported itself
        // open would pass the check above but fail here.
        EXPECT_EQ(mesh->closed(), std::string(s.name) != "grid");
    }
}

TEST(MeshFactoryTest, RoundShapesHaveNormalsThatMatchRecalculatedOnes) {
    auto sphere = MeshFactory::sphere(1, 16, 12);
    // A copy, because recalculateNormals() replaces the mesh's own normals.
    const std::vector<Vec3> made = sphere->normals();
    sphere->recalculateNormals();
    for (std::size_t i = 0; i < made.size(); ++i) {
        // The recalculated normals come from flat faces, so they may differ a little: 0.95 allows
        // about 18 degrees. The made ones must be exact, and on a sphere of radius 1 about the
        // origin the normal equals the position.
        EXPECT_GT(Vec3::dot(made[i], sphere->normals()[i]), 0.95f) << "vertex " << i;
        expectNear(made[i], sphere->vertices()[i], 1e-4f);
    }
}

TEST(MeshFactoryTest, TooFewSegmentsOrNoSizeAreLoggedAndReplaced) {
    LogCapture log;
    auto sphere = MeshFactory::sphere(-1, 1, 0);
    // One line for each argument: the radius, the segments and the rings. The radius becomes 0.5,
    // as the bounds show.
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(sphere->vertexCount(), 4u + 2 * 3) << "3 segments, 2 rings: an equator and two poles";
    EXPECT_NEAR(sphere->bounds().max.y, 0.5f, 1e-5f);
    // The width of 0 and the single column of vertices are logged apart, which takes the count
    // from 3 to 5. The sheet gets the least it can have, 2 by 2 vertices.
    auto sheet = MeshFactory::grid(0, 2, 1, 2);
    EXPECT_EQ(sheet->vertexCount(), 4u);
    EXPECT_EQ(log.lines().size(), 5u);
}
