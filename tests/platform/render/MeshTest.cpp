/*
 * Checks the rules a Mesh keeps while its data changes: attributes match the vertex count, indices
 * stay in range, bounds follow the vertices, a refused change alters nothing and an accepted one
 * raises the version. Most tests start from a small grid and rely on the order of its vertices
 * when they pick one by index. To reshape a mesh they copy its vertices, edit the copy and set it
 * back, so that the mesh can check the change and count it.
 */
#include "RenderTestSupport.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshFactory.h"
#include "support/LogCapture.h"

#include <functional>

using namespace platform;

TEST(MeshTest, AGridHasItsVertexCountTrianglesAndUpwardNormals) {
    auto net = MeshFactory::grid(6, 2, 7, 3);
    EXPECT_EQ(net->vertexCount(), 21u);
    // 7 by 3 vertices make 6 by 2 cells of two triangles each, 24 in all.
    EXPECT_EQ(net->triangleCount(), 2u * 6 * 2);
    for (Vec3 n : net->normals()) expectNear(n, Vec3::up());
    EXPECT_EQ(net->bounds(), (Bounds{{-3, 0, -1}, {3, 0, 1}}));
    // Recalculating takes the direction from the winding of the triangles, so this shows that they
    // face up as well.
    net->recalculateNormals();
    for (Vec3 n : net->normals()) expectNear(n, Vec3::up());
}

TEST(MeshTest, RecalculatedNormalsLeanAwayFromARaisedVertex) {
    auto sheet = MeshFactory::grid(2, 2, 3, 3);
    std::vector<Vec3> moved = sheet->vertices();
    // Vertices run along x first, in rows of 3: 3 and 5 are the centre's neighbours in x, and 7 =
    // 4 + 3 is the one in the next row, towards larger z.
    const std::size_t centre = 4, left = 3, right = 5, front = 7;
    moved[centre].y = 1;
    const auto before = sheet->version();
    ASSERT_TRUE(sheet->setVertices(moved));
    EXPECT_EQ(sheet->normals().size(), 9u) << "same count: normals are kept until recalculated";
    sheet->recalculateNormals();
    EXPECT_GT(sheet->version(), before);
    // The slopes on opposite sides of the raised centre cancel out, so its own normal stays
    // upright while its neighbours lean away from it.
    expectNear(sheet->normals()[centre], Vec3::up());
    EXPECT_LT(sheet->normals()[left].x, -0.1f);
    EXPECT_GT(sheet->normals()[right].x, 0.1f);
    EXPECT_GT(sheet->normals()[front].z, 0.1f);
    for (Vec3 n : sheet->normals()) EXPECT_NEAR(n.magnitude(), 1, 1e-4f);
    EXPECT_NEAR(sheet->bounds().max.y, 1, 1e-6f) << "bounds follow the vertices";
}

TEST(MeshTest, EveryChangeBumpsTheVersionAndReadingDoesNot) {
    auto mesh = MeshFactory::grid(1, 1, 2, 2);
    // Applied in this order to one mesh, which keeps its 4 vertices until the end. The clear has
    // to come last: after it, lists of 4 normals or colours would no longer fit. Setting the same
    // positions again counts as a change too.
    const std::vector<std::pair<const char*, std::function<void(Mesh&)>>> changes = {
        {"vertices", [](Mesh& m) { m.setVertices(std::vector<Vec3>(m.vertices())); }},
        {"normals", [](Mesh& m) { m.setNormals(std::vector<Vec3>(4, Vec3::up())); }},
        {"uvs", [](Mesh& m) { m.setUvs(std::vector<Vec2>(4)); }},
        {"colours", [](Mesh& m) { m.setColors(std::vector<Color>(4, Color::black())); }},
        {"triangles", [](Mesh& m) { m.setTriangles(std::vector<std::uint32_t>{0, 2, 3}); }},
        {"recalculated normals", [](Mesh& m) { m.recalculateNormals(); }},
        {"clear", [](Mesh& m) { m.clear(); }},
    };
    for (const auto& [what, change] : changes) {
        auto before = mesh->version();
        (void)mesh->vertices();
        (void)mesh->bounds();
        EXPECT_EQ(mesh->version(), before);
        change(*mesh);
        EXPECT_GT(mesh->version(), before) << what;
    }
}

TEST(MeshTest, ChangesThatWouldBreakTheMeshAreRefusedAndLoseNothing) {
    LogCapture log;
    auto mesh = MeshFactory::grid(1, 1, 3, 3);
    // These are copies, so the comparisons at the end are with the state before the refused calls.
    const auto vertices = mesh->vertices();
    const auto triangles = mesh->triangles();
    const auto version = mesh->version();
    // The grid has 9 vertices, so 8 normals, 10 uvs and 1 colour do not fit. Two indices make no
    // whole triangle, and index 9 is one past the last vertex. Each of the six refusals logs one
    // line.
    EXPECT_FALSE(mesh->setVertices(std::vector<Vec3>(4))) << "its triangles use vertex 8";
    EXPECT_FALSE(mesh->setNormals(std::vector<Vec3>(8, Vec3::up())));
    EXPECT_FALSE(mesh->setUvs(std::vector<Vec2>(10)));
    EXPECT_FALSE(mesh->setColors(std::vector<Color>(1)));
    EXPECT_FALSE(mesh->setTriangles(std::vector<std::uint32_t>{0, 1}));
    EXPECT_FALSE(mesh->setTriangles(std::vector<std::uint32_t>{0, 1, 9}));
    EXPECT_EQ(log.lines().size(), 6u);
    EXPECT_TRUE(log.said("index 9"));
    EXPECT_EQ(mesh->vertices(), vertices);
    EXPECT_EQ(mesh->triangles(), triangles);
    EXPECT_EQ(mesh->normals().size(), 9u);
    EXPECT_EQ(mesh->version(), version);
}

TEST(MeshTest, ANewVertexCountDropsTheOldAttributesAfterAClear) {
    auto mesh = MeshFactory::grid(1, 1, 3, 3);
    // Drops the triangles first: their indices go up to 8, and while they stood a list of 3
    // vertices would be refused.
    mesh->clear();
    const std::vector<Vec3> triangle = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    ASSERT_TRUE(mesh->setVertices(triangle));
    // Nine normals and uvs cannot belong to three vertices, so none are left over.
    EXPECT_TRUE(mesh->normals().empty());
    EXPECT_TRUE(mesh->uvs().empty());
    ASSERT_TRUE(mesh->setTriangles(std::vector<std::uint32_t>{0, 1, 2}));
    mesh->recalculateNormals();
    // Clockwise as seen from -z, so it faces -z.
    expectNear(mesh->normals()[0], Vec3::back());
}

TEST(MeshTest, ACloneOfAClosedShapeIsClosedAndAClearedOneIsNot) {
    auto ball = MeshFactory::sphere();
    ASSERT_TRUE(ball->closed());
    EXPECT_TRUE(ball->clone()->closed());
    ball->clear();
    EXPECT_FALSE(ball->closed()) << "whatever is built in it next says again whether it is closed";
}

TEST(MeshTest, ACloneIsAnIndependentCopy) {
    auto shared = MeshFactory::grid(2, 2, 4, 4);
    auto own = shared->clone();
    EXPECT_NE(own->id(), shared->id());
    EXPECT_EQ(own->vertices(), shared->vertices());
    EXPECT_EQ(own->triangles(), shared->triangles());
    std::vector<Vec3> bulged = own->vertices();
    // Only the copy is raised, so the flat original must still have a y of 0 here.
    bulged[5].y = 0.8f;
    own->setVertices(bulged);
    EXPECT_EQ(shared->vertices()[5].y, 0);
    EXPECT_EQ(own->vertices()[5].y, 0.8f);
}
