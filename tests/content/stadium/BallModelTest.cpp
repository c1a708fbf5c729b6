/*
 * Checks the ball's mesh, panel colours and placement on a ball built in a fresh engine for each
 * case. The pattern is tested by geometry: a triangle's texture coordinate says which colour it
 * has, and its angle to the nearest of twelve computed directions says whether that colour belongs
 * there.
 */
#include "StageFixture.h"

#include "content/stadium/BallModel.h"
#include "content/stadium/StadiumTextures.h"
#include "match/SceneTags.h"

#include <cmath>

using namespace platform;
using content::BallModel;

namespace {

constexpr float goldenRatio = 1.6180339887f;

// The twelve directions of a truncated icosahedron's pentagons.
std::vector<Vec3> pentagonCentres() {
    // These are the corners of an icosahedron: two signs for each of two coordinates and three
    // cyclic orders give 2 * 2 * 3 = 12 directions.
    std::vector<Vec3> out;
    for (float a : {-1.0f, 1.0f})
        for (float b : {-goldenRatio, goldenRatio})
            for (Vec3 v : {Vec3{0, a, b}, Vec3{a, b, 0}, Vec3{b, 0, a}}) out.push_back(v.normalized());
    return out;
}

float degreesToNearest(Vec3 direction, const std::vector<Vec3>& centres) {
    // No two directions are further apart than 180 degrees, so the first centre can only keep or
    // lower this.
    float best = 180;
    for (Vec3 c : centres) best = std::min(best, Vec3::angle(direction, c));
    return best;
}

}  // namespace

class BallModelTest : public ::testing::Test {
protected:
    // The members below are initialised in this order and each needs the one before it, so they
    // must not be rearranged.
    Engine engine;
    GameObject& ball = BallModel::build(engine);
    const MeshRenderer& renderer = *ball.getComponent<MeshRenderer>();
    const Mesh& mesh = *renderer.mesh();
};

TEST_F(BallModelTest, RestsOnTheGrassWithTheSetPieceHeightAsItsRadius) {
    EXPECT_EQ(ball.name(), game::ObjectNames::ball);
    EXPECT_FLOAT_EQ(BallModel::radius, 0.15773f);
    EXPECT_NEAR(ball.transform().position().y, 0.15773f, 1e-6f);
    EXPECT_NEAR(stage::worldBounds(renderer).min.y, 0, 1e-3f);
    for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
        // The vertices are measured from the mesh's own origin, which is therefore the ball's
        // centre and explains why it rests at a height of one radius.
        ASSERT_NEAR(mesh.vertices()[i].magnitude(), BallModel::radius, 1e-5f) << "vertex " << i;
        // Normals point straight out: the ball shades round, not faceted.
        ASSERT_NEAR(Vec3::angle(mesh.normals()[i], mesh.vertices()[i]), 0, 0.1f) << "vertex " << i;
    }
    stage::expectWindingMatchesNormals(mesh);
}

TEST_F(BallModelTest, DarkPentagonsSitAmongWhiteHexagons) {
    const std::vector<Vec3> centres = pentagonCentres();
    std::vector<bool> seen(centres.size(), false);
    const auto& tri = mesh.triangles();
    for (std::size_t i = 0; i < tri.size(); i += 3) {
        // The sum of the corners is not divided by three, because only its direction is used.
        const Vec3 middle = mesh.vertices()[tri[i]] + mesh.vertices()[tri[i + 1]] + mesh.vertices()[tri[i + 2]];
        const Vec2 uv = mesh.uvs()[tri[i]];
        // A pentagon reaches about 20 degrees from its centre; hexagon triangles lie further out.
        if (uv == content::StadiumTextures::darkPanelUv) {
            ASSERT_LT(degreesToNearest(middle, centres), 21) << "triangle " << i / 3;
            // Marks the pentagon this triangle belongs to, so the count below fails if one of the
            // twelve has no dark triangle.
            for (std::size_t c = 0; c < centres.size(); ++c)
                if (Vec3::angle(middle, centres[c]) < 21) seen[c] = true;
        } else {
            ASSERT_EQ(uv, content::StadiumTextures::whitePanelUv);
            ASSERT_GT(degreesToNearest(middle, centres), 12) << "triangle " << i / 3;
        }
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 12);
    const Texture& panels = *renderer.material()->mainTexture();
    EXPECT_GT(panels.pixel(0, 0).r, 0.9f);
    EXPECT_LT(panels.pixel(1, 0).r, 0.2f);
}

TEST_F(BallModelTest, AParentCarriesTheBallAtRestHeightAboveIt) {
    GameObject& spot = engine.createObject("KickOffSpot");
    spot.transform().setPosition({3, 0, -2});
    // The spot stands at height 0, so the child's world position is the spot's plus the rest
    // height.
    GameObject& second = BallModel::build(engine, &spot.transform());
    EXPECT_NEAR(Vec3::distance(second.transform().position(), {3, BallModel::restHeight, -2}), 0, 1e-5f);
    // Both renderers must point to one shared mesh, so a change made to it would show on each
    // ball.
    EXPECT_EQ(second.getComponent<MeshRenderer>()->mesh(), renderer.mesh());
}
