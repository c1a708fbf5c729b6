/*
 * Checks the goals that GoalBuilder builds, at each end of the pitch: the size of the frame, where
 * the nets hang, how finely they are divided and which way their normals point. The parameterised
 * tests get a fresh engine and goal from the fixture, with the end, -1 or 1, as their parameter
 * and as the sign of the x positions they expect. The normals matter because the bulge of a net
 * depends on them. A last test stands outside the fixture and passes 0 as the end.
 */
#include "StageFixture.h"

#include "content/stadium/GoalBuilder.h"
#include "content/stadium/GoalFrame.h"
#include "platform/render/MeshRenderer.h"
#include "support/LogCapture.h"

#include <set>

using namespace platform;
using content::GoalBuilder;
using content::GoalParts;

namespace {

constexpr float eps = 1e-3f;

// Dereferences the component unchecked, so the object must carry a MeshRenderer.
const MeshRenderer& rendererOf(const GameObject* object) { return *object->getComponent<MeshRenderer>(); }

Vec3 worldVertex(const GameObject& net, std::size_t i) {
    return net.transform().transformPoint(net.getComponent<MeshRenderer>()->mesh()->vertices()[i]);
}

}  // namespace

// Members are initialised in the order they are declared, so engine must stay above goal, whose
// initialiser builds into it.
class GoalBuilderTest : public ::testing::TestWithParam<int> {
protected:
    float end() const { return static_cast<float>(GetParam()); }
    Engine engine;
    GoalParts goal = GoalBuilder::build(engine, nullptr, GetParam());
};

INSTANTIATE_TEST_SUITE_P(BothEnds, GoalBuilderTest, ::testing::Values(-1, 1),
                         [](const auto& info) { return info.param > 0 ? "ComputersGoal" : "HumansGoal"; });

TEST_P(GoalBuilderTest, PostsAndCrossbarFrameTheMouthOnTheGoalLine) {
    EXPECT_EQ(goal.root->name(), GetParam() > 0 ? "OpponentGoal" : "PlayerGoal");
    const Bounds left = stage::worldBounds(rendererOf(goal.leftPost));
    const Bounds right = stage::worldBounds(rendererOf(goal.rightPost));
    const Bounds bar = stage::worldBounds(rendererOf(goal.crossbar));
    // The left post is on the plus z side at end 1 and on the minus z side at end -1, so the posts
    // are sorted by z before the mouth is measured.
    const Bounds& minusZPost = left.center().z < 0 ? left : right;
    const Bounds& plusZPost = left.center().z < 0 ? right : left;

    // The mouth: 7.32 between the posts' inner faces, 2.44 up to the crossbar's underside.
    EXPECT_NEAR(minusZPost.max.z, -3.66f, eps);
    EXPECT_NEAR(plusZPost.min.z, 3.66f, eps);
    EXPECT_NEAR(bar.min.y, 2.44f, eps);
    for (const Bounds* part : {&left, &right, &bar}) EXPECT_NEAR(part->center().x, end() * 55, eps);
    EXPECT_NEAR(left.min.y, 0, eps);
    // The posts reach the top of the bar and the bar ends level with their outer faces, so the
    // corners show neither a gap nor an overhang.
    EXPECT_NEAR(left.max.y, bar.max.y, eps);
    EXPECT_NEAR(bar.min.z, minusZPost.min.z, eps);
    EXPECT_NEAR(bar.max.z, plusZPost.max.z, eps);
    // Left and right as seen from the pitch, facing the goal.
    const Vec3 intoGoal = goal.root->transform().forward();
    EXPECT_NEAR(intoGoal.x, end(), eps);
    // At end 1 the goal faces +x, and up cross +x is -z, so the right post must have the smaller
    // z. At end -1 both signs turn over.
    EXPECT_GT(Vec3::dot(Vec3::cross(Vec3::up(), intoGoal), right.center() - left.center()), 0);
}

TEST_P(GoalBuilderTest, NetsHangBehindTheLineWithinTheFrame) {
    for (const GameObject* net : goal.nets) {
        const Bounds box = stage::worldBounds(rendererOf(net));
        EXPECT_GE(box.min.x * end(), 55 - eps) << net->name();
        EXPECT_LE(box.max.x * end(), 55 + content::GoalFrame::netDepthAtGround + eps) << net->name();
        // Two radii are the full thickness of a post, so a net may reach a post's outer face but
        // not pass it.
        EXPECT_GE(box.min.z, -3.66f - 2 * content::GoalFrame::postRadius) << net->name();
        EXPECT_LE(box.max.z, 3.66f + 2 * content::GoalFrame::postRadius) << net->name();
        EXPECT_GE(box.min.y, -eps) << net->name();
        EXPECT_LE(box.max.y, 2.44f + 2 * content::GoalFrame::postRadius) << net->name();
    }
}

TEST_P(GoalBuilderTest, EachNetPanelIsAFineGridOfItsOwn) {
    std::set<const Mesh*> meshes;
    std::vector<std::string> names;
    for (const GameObject* net : goal.nets) {
        names.push_back(net->name());
        const Mesh& mesh = *rendererOf(net).mesh();
        meshes.insert(&mesh);
        EXPECT_GE(mesh.vertexCount(), 72u) << net->name();
        // Close vertices: a ball pulls a patch of the net, not one far corner.
        const auto& v = mesh.vertices();
        const auto& tri = mesh.triangles();
        // Measures each triangle edge from corner i to the next corner of the same triangle,
        // wrapping at the third. For i = 4 the other end is 3 + 2 = 5; for i = 5 it is 3 + 0 = 3.
        for (std::size_t i = 0; i < tri.size(); ++i)
            ASSERT_LE(Vec3::distance(v[tri[i]], v[tri[i - i % 3 + (i % 3 + 1) % 3]]), 0.6f) << net->name();
        EXPECT_TRUE(rendererOf(net).material()->transparent());
        EXPECT_TRUE(rendererOf(net).material()->doubleSided());
        ASSERT_TRUE(rendererOf(net).material()->mainTexture());
    }
    // A mesh shared by two panels would appear once in the set and make it smaller than the list
    // of nets.
    EXPECT_EQ(meshes.size(), goal.nets.size());
    // The order counts too: the pull test below takes nets[0] as the back panel.
    EXPECT_EQ(names, (std::vector<std::string>{"GoalNetBack", "GoalNetRoof", "GoalNetLeft", "GoalNetRight"}));
}

// The bulge pulls a vertex toward a ball only from the side its normal points to, and only
// within 3 units of its rest place.
TEST_P(GoalBuilderTest, ABallInsideTheGoalPullsTheNetAndOneBehindItDoesNot) {
    const Vec3 behindNet{end() * 57.8f, 0.5f, 0.0f};
    for (const GameObject* net : goal.nets) {
        const Mesh& mesh = *rendererOf(net).mesh();
        const Transform& t = net->transform();
        int pulled = 0;
        // Three ball positions across the mouth, so that each side net, as well as the back and
        // roof, has vertices within reach of at least one.
        for (float across : {-2.5f, 0.0f, 2.5f}) {
            const Vec3 insideGoal{end() * 56.0f, 1.0f, across};
            for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
                if (Vec3::distance(worldVertex(*net, i), insideGoal) >= 3) continue;
                // The ball is brought into the net's own space because the normals are stored
                // there; a positive dot product means it lies on the side the normal points to.
                const Vec3 toBall = t.inverseTransformPoint(insideGoal) - mesh.vertices()[i];
                ASSERT_GT(Vec3::dot(toBall, mesh.normals()[i]), 0) << net->name() << " vertex " << i;
                ++pulled;
            }
        }
        // Without this, a panel with no vertex in reach would pass without being tested.
        EXPECT_GT(pulled, 0) << net->name();
    }
    const GameObject& back = *goal.nets[0];
    const Mesh& mesh = *rendererOf(&back).mesh();
    for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
        const Vec3 toBall = back.transform().inverseTransformPoint(behindNet) - mesh.vertices()[i];
        // Every vertex of the back panel is checked, whatever its distance, so the ball behind can
        // pull none of them.
        ASSERT_LE(Vec3::dot(toBall, mesh.normals()[i]), 0) << "vertex " << i;
    }
}

TEST(GoalBuilderEndTest, AGoalAtNoEndIsBuiltAtTheComputersEndAndSaidSo) {
    // Must exist before the build, so that it is listening when the message is logged.
    LogCapture log;
    Engine engine;
    const GoalParts goal = GoalBuilder::build(engine, nullptr, 0);
    EXPECT_TRUE(log.said("end +1 or -1"));
    EXPECT_NEAR(goal.root->transform().position().x, 55, eps);
}
