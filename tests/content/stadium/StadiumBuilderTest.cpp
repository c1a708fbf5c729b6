/*
 * Checks the whole stadium that StadiumBuilder builds: clear sight lines for the TV camera, the
 * seats, the ball-stop walls and advert boards, and the cost of the meshes and materials. Most of
 * it is geometry, done by casting segments at the real meshes with the stage helpers. The fixture
 * builds one stadium per test and collects its renderers. The reload test works without the
 * fixture, because it needs a scene that builds the stadium twice in one engine, and compares what
 * the two builds use.
 */
#include "StageFixture.h"

#include "content/stadium/StadiumBuilder.h"
#include "platform/render/RenderWorld.h"

#include <cmath>
#include <map>
#include <set>

using namespace platform;
using content::Stadium;
using content::StadiumBuilder;

namespace {

constexpr float frame = 1.0f / 60;

// The root counts as being under itself, so a renderer on the root object is recognised too.
bool isUnder(const GameObject& object, const GameObject& root) {
    return &object == &root || object.transform().isChildOf(root.transform());
}

// What the TV camera may see through: the pitch itself, the goals on it and the sky.
bool partOfTheView(const GameObject& object, const Stadium& stadium) {
    return isUnder(object, *stadium.pitch) || isUnder(object, *stadium.playerGoal.root) ||
           isUnder(object, *stadium.opponentGoal.root) || object.name() == "SkyDome";
}

}  // namespace

// The order of the members matters: the stadium is built into the engine, and the renderers are
// then collected from the finished stadium.
class StadiumBuilderTest : public ::testing::Test {
protected:
    Engine engine;
    Stadium stadium = StadiumBuilder::build(engine);
    std::vector<MeshRenderer*> renderers = stage::renderersUnder(*stadium.root);
};

TEST_F(StadiumBuilderTest, TheTvCameraOnEitherSideSeesTheWholePitch) {
    std::vector<const MeshRenderer*> obstacles;
    for (const MeshRenderer* r : renderers)
        if (!partOfTheView(r->gameObject(), stadium)) obstacles.push_back(r);
    // If the filter removed everything, the sight lines below would have nothing to hit and the
    // test would prove nothing.
    ASSERT_FALSE(obstacles.empty());
    for (float side : {-1.0f, 1.0f})
        for (float cameraX : {-40.0f, 0.0f, 40.0f}) {
            // Each of the six camera places looks at a grid of 23 by 11 points, 253 in all,
            // running from corner to corner of the pitch. The steps of 5 and 7.5 are exact in
            // floating point, so the loops do reach 55 and 37.5.
            const Vec3 camera{cameraX, 25, side * 50};
            for (float x = -55; x <= 55; x += 5)
                for (float z = -37.5f; z <= 37.5f; z += 7.5f)
                    for (const MeshRenderer* r : obstacles)
                        ASSERT_FALSE(stage::segmentHitsMesh(camera, {x, 0.2f, z}, *r))
                            << r->gameObject().name() << " hides (" << x << ", " << z << ") from the camera at ("
                            << camera.x << ", 25, " << camera.z << ")";
        }
}

TEST_F(StadiumBuilderTest, SeatsRiseBehindTheWallsFacingThePitch) {
    ASSERT_GE(stadium.seats.size(), 300u);
    ASSERT_LE(stadium.seats.size(), 1200u);
    std::map<int, std::vector<const content::Seat*>> bySide;
    for (const content::Seat& seat : stadium.seats) {
        const Vec3 facing = seat.rotation * Vec3::forward();
        const Vec3 p = seat.position;
        ASSERT_NEAR(facing.y, 0, 1e-5f);
        // For a level unit vector this sum is 1 only along the x or z axis; turned by 45 degrees
        // it would be about 1.41.
        ASSERT_NEAR(std::fabs(facing.x) + std::fabs(facing.z), 1, 1e-4f) << "square to its stand";
        ASSERT_GT(Vec3::dot(facing, Vec3{-p.x, 0, -p.z}), 0) << "looks away from the pitch";
        ASSERT_NEAR((seat.rotation * Vec3::up()).y, 1, 1e-5f);
        // A corner of the ground may be beyond only one of the two walls' lines, so passing either
        // is enough.
        ASSERT_TRUE(std::fabs(p.x) > 61.3f || std::fabs(p.z) > 43.3f) << "in front of the walls";
        ASSERT_GT(p.y, 1.0f);
        // Gives each direction its own key: facing +x is 2, -x is -2, +z is 1 and -z is -1.
        // Rounding comes first because the rotation leaves values such as 0.99999.
        bySide[static_cast<int>(std::lround(facing.x)) * 2 + static_cast<int>(std::lround(facing.z))].push_back(&seat);
    }
    EXPECT_EQ(bySide.size(), 4u);
    // Further from the pitch is never lower.
    for (const auto& [side, seats] : bySide)
        for (const content::Seat* a : seats)
            for (const content::Seat* b : seats) {
                const Vec3 facing = a->rotation * Vec3::forward();
                // How far back a seat is, measured against its facing. A seat at z = 50 that faces
                // -z gives -(50 * -1) = 50.
                const float aBack = -Vec3::dot(a->position, facing), bBack = -Vec3::dot(b->position, facing);
                // The margin keeps seats of the same row, whose distances differ only by rounding,
                // from being compared. The loops meet each pair in both orders, so testing one
                // direction is enough.
                if (aBack > bBack + 0.1f) {
                    ASSERT_GT(a->position.y, b->position.y);
                }
            }
}

TEST_F(StadiumBuilderTest, BallStopWallsCloseThePitchInBehindTheBoards) {
    ASSERT_EQ(stadium.ballStopWalls.size(), 4u);
    // Searching by name as well shows that no further wall exists beyond those the stadium hands
    // out.
    EXPECT_EQ(stage::named(engine, "BallStopWall").size(), 4u);
    std::vector<const MeshRenderer*> walls, boards;
    for (GameObject* wall : stadium.ballStopWalls) walls.push_back(wall->getComponent<MeshRenderer>());
    for (GameObject* board : stage::named(engine, "AdvertBoard")) boards.push_back(board->getComponent<MeshRenderer>());
    ASSERT_FALSE(boards.empty());
    for (const MeshRenderer* wall : walls) {
        const Bounds box = stage::worldBounds(*wall);
        EXPECT_GE(box.max.y, 1.0f);
        EXPECT_NEAR(box.min.y, 0, 1e-4f);
        // The whole box must lie beyond one of the four lines x = 61, x = -61, z = 43 or z = -43;
        // the small tolerance allows for rounding.
        const bool clearOfTheGrass = box.min.x >= 61 - 1e-4f || box.max.x <= -61 + 1e-4f ||
                                     box.min.z >= 43 - 1e-4f || box.max.z <= -43 + 1e-4f;
        EXPECT_TRUE(clearOfTheGrass);
    }
    // A ball rolling off the centre spot in any direction meets a wall, and no board
    // stands behind the wall it meets.
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const float a = static_cast<float>(degrees) * 3.14159265f / 180;
        // A length of 200 goes well past the corner at (61, 43), which is about 75 from the centre
        // spot, so a miss means a gap and not a short ray.
        const Vec3 from{0, 0.16f, 0}, to{std::cos(a) * 200, 0.16f, std::sin(a) * 200};
        bool stopped = false;
        for (const MeshRenderer* wall : walls) stopped = stopped || stage::segmentHitsMesh(from, to, *wall);
        EXPECT_TRUE(stopped) << degrees << " degrees";
    }
    for (const MeshRenderer* board : boards) {
        const Bounds box = stage::worldBounds(*board);
        const Vec3 centre = box.center();
        // Looks from above the centre spot, at the board's own height, to the middle of the board;
        // a wall crossed on the way would hide it.
        for (const MeshRenderer* wall : walls)
            EXPECT_FALSE(stage::segmentHitsMesh({0, centre.y, 0}, centre, *wall)) << "a board behind a wall";
        // Behind the goal line at 55 a board needs two more units, to stay out of the net.
        EXPECT_TRUE(std::fabs(centre.z) > 37.5f || std::fabs(centre.x) > 57) << "a board on the pitch or in a net";
        EXPECT_GT(Vec3::dot(board->transform().forward(), Vec3{-centre.x, 0, -centre.z}), 0) << "turned away";
    }
}

TEST_F(StadiumBuilderTest, TheStageIsLightAndRepeatedShapesShareTheirMeshes) {
    std::size_t triangles = 0;
    std::set<const Material*> materials;
    std::set<const Mesh*> boardMeshes;
    for (const MeshRenderer* r : renderers) {
        triangles += r->mesh()->triangleCount();
        // The sets hold addresses, so they count distinct objects however many renderers use them.
        materials.insert(r->material().get());
        if (r->gameObject().name() == "AdvertBoard") boardMeshes.insert(r->mesh().get());
        stage::expectWindingMatchesNormals(*r->mesh());
    }
    EXPECT_LT(triangles, 60000u);
    EXPECT_LE(materials.size(), 16u);
    EXPECT_LE(boardMeshes.size(), 4u);
    auto seatsOf = [&](const char* stand) {
        return engine.find(stand)->transform().find("Seats")->gameObject().getComponent<MeshRenderer>()->mesh();
    };
    // Compares the mesh pointers: opposite stands must share one seat mesh, not merely have equal
    // ones.
    EXPECT_EQ(seatsOf("NorthStand"), seatsOf("SouthStand"));
    EXPECT_EQ(seatsOf("EastStand"), seatsOf("WestStand"));
}

// The match scene loads again for the second half: its objects are new, but what they
// wear comes back from the engine's libraries.
TEST(StadiumReloadTest, TheSecondHalfReusesTexturesMaterialsAndMeshesButNotTheNets) {
    Engine engine;
    Stadium stadium;
    // The loader overwrites stadium on each load, so wornNow describes the latest build.
    engine.scenes().add("MatchScene", [&](Engine& e) { stadium = StadiumBuilder::build(e); });
    // Ids are kept instead of pointers, because the address of a freed mesh can be used again and
    // would make a new net look like an old one.
    struct Worn {
        std::set<std::uint64_t> materials, textures, sharedMeshes, netMeshes;
    };
    auto wornNow = [&] {
        Worn worn;
        std::set<const GameObject*> nets;
        for (const content::GoalParts* goal : {&stadium.playerGoal, &stadium.opponentGoal})
            nets.insert(goal->nets.begin(), goal->nets.end());
        for (const MeshRenderer* r : stage::renderersUnder(*stadium.root)) {
            worn.materials.insert(r->material()->id());
            if (r->material()->mainTexture()) worn.textures.insert(r->material()->mainTexture()->id());
            (nets.count(&r->gameObject()) ? worn.netMeshes : worn.sharedMeshes).insert(r->mesh()->id());
        }
        return worn;
    };
    engine.loadScene("MatchScene");
    engine.step(frame);
    const Worn firstHalf = wornNow();
    RenderWorld& world = RenderWorld::of(engine);
    // Taken after the first load as the mark for the second: equal sizes later mean that reloading
    // leaves nothing extra behind in the libraries.
    const std::size_t materials = world.materials().size(), textures = world.textures().size(),
                      meshes = world.meshes().size();

    engine.loadScene("MatchScene");
    engine.step(frame);
    const Worn secondHalf = wornNow();
    EXPECT_EQ(secondHalf.materials, firstHalf.materials);
    EXPECT_EQ(secondHalf.textures, firstHalf.textures);
    EXPECT_EQ(secondHalf.sharedMeshes, firstHalf.sharedMeshes);
    EXPECT_EQ(world.materials().size(), materials);
    EXPECT_EQ(world.textures().size(), textures);
    EXPECT_EQ(world.meshes().size(), meshes);
    // Two goals with four panels each, none sharing a mesh with another or with the first half.
    EXPECT_EQ(secondHalf.netMeshes.size(), 8u);
    for (std::uint64_t net : secondHalf.netMeshes) EXPECT_EQ(firstHalf.netMeshes.count(net), 0u);
    EXPECT_EQ(stage::named(engine, "Stadium").size(), 1u);
}
