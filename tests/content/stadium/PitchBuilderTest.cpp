/*
 * Checks the pitch that PitchBuilder builds: the markings, the striped grass and the corner flags.
 * The markings are tested by dropping points onto their mesh with stage::uvAt and asking whether a
 * triangle covers them, so the tables of points below describe the drawing without knowing how it
 * is divided into triangles. The grass is tested by following the uv at a point to the texture
 * pixel shown there. In these points x runs along the pitch and z across it, with the centre spot
 * at 0, 0.
 */
#include "StageFixture.h"

#include "content/stadium/CornerFlagBuilder.h"
#include "content/stadium/PitchBuilder.h"
#include "content/stadium/PitchDimensions.h"
#include "platform/render/Texture.h"

#include <cmath>

using namespace platform;
using content::PitchBuilder;

namespace {

constexpr float eps = 1e-4f;

struct Spot {
    const char* what;
    float x, z;
};

// Points on every line, ring and spot of the pitch, at both ends where there are two.
const Spot onLines[] = {
    {"near touch line", 10, -37.4f},       {"far touch line", -30, 37.4f},
    {"computer's goal line", 54.9f, 20},   {"human's goal line", -54.9f, -5},
    {"halfway line", 0, 15},               {"centre circle", 1, 9.0f},
    {"centre circle, diagonal", 6.4f, -6.4f}, {"centre spot", 0, 0},
    {"penalty spot", 44, 0},               {"penalty spot", -44, 0},
    {"penalty area front", 38.6f, 10},     {"penalty area front", -38.6f, -10},
    {"penalty area side", 45, 20.1f},      {"penalty area side", -45, -20.1f},
    {"goal area front", 49.6f, 0},         {"goal area front", -49.6f, 3},
    {"goal area side", 52, 9.1f},          {"goal area side", -52, -9.1f},
    {"penalty arc", 34.95f, 0},            {"penalty arc", -35.2f, 2},
    {"corner arc", 55 - 0.64f, 37.5f - 0.64f}, {"corner arc", -55 + 0.64f, -37.5f + 0.64f},
};

// Grass that no line crosses.
const Spot offLines[] = {
    {"open grass", 20, 10},
    {"inside the centre circle", 3, 8.0f},
    {"outside the centre circle", 3, 9.2f},
    {"beside the penalty spot", 44, 1},
    {"between the penalty spot and the area's front", 40, 0},
    {"between the penalty area and its arc", 37, 0},
    {"just outside the penalty area", 40, 20.5f},
    {"inside the corner arc", 54.6f, 37.1f},
    {"run-off beyond the goal line", 55.3f, 0},
    {"run-off beyond the touch line", 0, -37.8f},
};

}  // namespace

// The engine must be declared before the pitch, which is built into it during initialisation and
// held only by reference.
class PitchBuilderTest : public ::testing::Test {
protected:
    // Neither the lookup nor the component is checked, so the name must belong to a part of the
    // pitch that has a MeshRenderer.
    MeshRenderer& part(const char* name) {
        return *pitch.transform().find(name)->gameObject().getComponent<MeshRenderer>();
    }
    Engine engine;
    GameObject& pitch = PitchBuilder::build(engine);
};

TEST_F(PitchBuilderTest, MarkingsLieFlatInsideThePitchJustAboveTheGrass) {
    const MeshRenderer& markings = part("PitchMarkings");
    const Mesh& mesh = *markings.mesh();
    // An empty mesh would pass the loop below without a single check.
    ASSERT_GT(mesh.vertexCount(), 0u);
    for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
        const Vec3 p = markings.transform().transformPoint(mesh.vertices()[i]);
        ASSERT_LE(std::fabs(p.x), 55 + eps) << "vertex " << i;
        ASSERT_LE(std::fabs(p.z), 37.5f + eps) << "vertex " << i;
        ASSERT_NEAR(p.y, 0.01f, eps) << "vertex " << i;
        ASSERT_EQ(mesh.normals()[i], Vec3::up());
    }
    stage::expectWindingMatchesNormals(mesh);
}

TEST_F(PitchBuilderTest, MarkingsDrawEveryLineAndLeaveTheGrassBetween) {
    const MeshRenderer& markings = part("PitchMarkings");
    // Only whether a triangle covers the point matters here, not the uv that comes back.
    for (const Spot& s : onLines) EXPECT_TRUE(stage::uvAt(markings, s.x, s.z)) << s.what << " " << s.x << ", " << s.z;
    for (const Spot& s : offLines) EXPECT_FALSE(stage::uvAt(markings, s.x, s.z)) << s.what << " " << s.x << ", " << s.z;
}

TEST_F(PitchBuilderTest, GrassRunsOnToTheWallsInStripesAcrossThePitch) {
    const MeshRenderer& grass = part("Grass");
    const Bounds box = stage::worldBounds(grass);
    EXPECT_LE(box.min.x, -content::PitchDimensions::grassHalfLength);
    EXPECT_GE(box.max.z, content::PitchDimensions::grassHalfWidth);
    const Texture& texture = *grass.material()->mainTexture();
    auto brightness = [&](float x, float z) {
        // The result is dereferenced unchecked, so brightness may only be asked for points that
        // the grass covers.
        const Vec2 uv = *stage::uvAt(grass, x, z);
        // Keeps the fraction of the uv, since the texture repeats over the grass: 2.25 becomes
        // 0.25 and -0.25 becomes 0.75, which then picks a pixel inside the texture.
        const float u = uv.x - std::floor(uv.x), v = uv.y - std::floor(uv.y);
        const Color c = texture.pixel(static_cast<int>(u * texture.width()), static_cast<int>(v * texture.height()));
        return c.r + c.g + c.b;
    };
    // Each stripe is one shade from touch line to touch line; the next stripe along the
    // pitch is the other, and a stripe edge lies on the halfway line.
    const float stripe = PitchBuilder::stripeWidth;
    for (float z : {-40.0f, -12.0f, 3.0f, 30.0f}) {
        // Samples the middles of four neighbouring stripes. With width w, those around w/2 and
        // -3w/2 must be lighter than those around -w/2 and 3w/2, which also puts an edge at x = 0.
        EXPECT_GT(brightness(stripe / 2, z), brightness(-stripe / 2, z) + 0.05f) << z;
        EXPECT_GT(brightness(stripe / 2, z), brightness(3 * stripe / 2, z) + 0.05f) << z;
        EXPECT_GT(brightness(-3 * stripe / 2, z), brightness(-stripe / 2, z) + 0.05f) << z;
        EXPECT_NEAR(brightness(0.2f, z), brightness(0.2f, 10.0f), 0.11f) << z;
    }
}

TEST_F(PitchBuilderTest, CornerFlagsStandOnTheFourCornersAndFlyOutsideThePitch) {
    const auto flags = stage::named(engine, "CornerFlag");
    ASSERT_EQ(flags.size(), 4u);
    for (const GameObject* flag : flags) {
        const Vec3 p = flag->transform().position();
        // The absolute value lets one check serve all four corners, but would not notice two flags
        // on the same one.
        EXPECT_NEAR(std::fabs(p.x), 55, eps);
        EXPECT_NEAR(std::fabs(p.z), 37.5f, eps);
        EXPECT_NEAR(p.y, 0, eps);
        const Bounds cloth =
            stage::worldBounds(*flag->transform().find("CornerFlagCloth")->gameObject().getComponent<MeshRenderer>());
        // Takes the edge of the cloth nearer to the pitch: a cloth from -56 to -55 gives 55, just
        // as one from 55 to 56 does.
        EXPECT_GE(std::min(std::fabs(cloth.min.x), std::fabs(cloth.max.x)), 55 - eps);
        EXPECT_NEAR(cloth.max.y, content::CornerFlagBuilder::poleHeight, 0.01f);
    }
    // The first and last flags listed must be diagonally opposite, such as (55, 37.5) and (-55,
    // -37.5), so this depends on the order in which they are found.
    const Vec3 a = flags[0]->transform().position(), b = flags[3]->transform().position();
    EXPECT_NEAR(a.x, -b.x, eps);
    EXPECT_NEAR(a.z, -b.z, eps);
}
