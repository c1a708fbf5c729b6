/*
 * Drives StillShadowCasters frame by frame and checks which casters stand in its stage and when
 * that stage must be drawn again. The fixture holds three parallel lists, of renderers, matrices
 * and cast flags, and the sun's matrix; a test edits these and calls update(), which returns true
 * when a redraw is due. Casters are named by their index in the lists. Positions come from the
 * matrices and not from the objects' transforms, so the engine is never stepped.
 */
#include "platform/core/Engine.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/StillShadowCasters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace platform;

namespace {

// The waits below are written in terms of this and follow it if it changes, as long as it stays
// above 5: one test spends five frames of a wait and expects the redraw after join - 5 more.
constexpr int join = StillShadowCasters::joinFrames;

// Casters as the scene renderer hands them over each frame, and what a case does to them
// between frames.
class StillShadowCastersTest : public ::testing::Test {
public:
    // Adds to all three lists together, so one index means the same caster in each. Casters share
    // one box mesh and, unless paint is given, the concrete material. The first stands at x = 1,
    // the second at x = 2 and so on.
    MeshRenderer& addCaster(const char* name, std::shared_ptr<Material> paint = {}) {
        MeshRenderer& r =
            engine.createObject(name).addComponent<MeshRenderer>(box, paint ? paint : concrete);
        renderers.push_back(&r);
        matrices.push_back(Mat4::trs({static_cast<float>(renderers.size()), 0, 0}, Quat::identity(), Vec3::one()));
        casts.push_back(1);
        return r;
    }
    // Only the lists lose the caster; its object stays in the engine.
    void removeCaster(std::size_t i) {
        renderers.erase(renderers.begin() + static_cast<long>(i));
        matrices.erase(matrices.begin() + static_cast<long>(i));
        casts.erase(casts.begin() + static_cast<long>(i));
    }
    void move(std::size_t i) { matrices[i].at(1, 3) += 0.1f; }
    bool update() { return casters.update(renderers, matrices, casts, sun); }
    // Frames until the stage is drawn again, at most limit; 0 if it never is.
    int framesUntilRedraw(int limit) {
        // The redrawing call is counted, so a result of 1 means the very next update.
        for (int frame = 1; frame <= limit; ++frame)
            if (update()) return frame;
        return 0;
    }
    void settle() {
        // This first update only brings the casters in; their wait is the join updates after it.
        // Needs casters that all cast and hold still. A failed ASSERT leaves only this function,
        // and the calling test goes on.
        update();
        ASSERT_EQ(framesUntilRedraw(join), join);
        ASSERT_EQ(casters.stageSize(), renderers.size());
    }
    void startOver() {
        // A new object also drops what the old one had noted about earlier casters, so one case
        // cannot affect the next.
        casters = StillShadowCasters{};
        renderers.clear();
        matrices.clear();
        casts.clear();
    }

    Engine engine;
    std::shared_ptr<Mesh> box = MeshFactory::box();
    std::shared_ptr<Material> concrete = std::make_shared<Material>("concrete");
    std::shared_ptr<Material> shirt = std::make_shared<Material>("shirt");
    StillShadowCasters casters;
    std::vector<const MeshRenderer*> renderers;
    std::vector<Mat4> matrices;
    std::vector<unsigned char> casts;
    Mat4 sun = Mat4::trs({0, 50, 0}, Quat::identity(), Vec3::one());
};

}  // namespace

TEST_F(StillShadowCastersTest, CastersJoinTheStageOnceStillForJoinFramesAndItThenHolds) {
    for (const char* name : {"stand", "roof", "goal"}) addCaster(name);
    // The first frame draws the empty stage; nothing has stood still yet.
    EXPECT_TRUE(update());
    EXPECT_EQ(casters.stageSize(), 0u);
    // The limit lies well past the expected frame, which tells a late redraw from one that never
    // comes. All three casters join in one redraw.
    EXPECT_EQ(framesUntilRedraw(3 * join), join);
    EXPECT_EQ(casters.stageSize(), 3u);
    EXPECT_EQ(framesUntilRedraw(5 * join), 0);
}

TEST_F(StillShadowCastersTest, AStageCasterThatChangesBreaksTheStageAtOnceAndLeavesIt) {
    // Each case alters caster 1, the flag, in a stage that has just settled. The lists hold const
    // renderers, but the objects themselves are not const, so the casts are allowed.
    const struct {
        const char* change;
        std::function<void(StillShadowCastersTest&)> apply;
    } cases[] = {
        {"moves", [](StillShadowCastersTest& t) { t.move(1); }},
        {"stops casting", [](StillShadowCastersTest& t) { t.casts[1] = 0; }},
        {"takes another mesh",
         [](StillShadowCastersTest& t) { const_cast<MeshRenderer*>(t.renderers[1])->setMesh(MeshFactory::box()); }},
        {"changes the shape of its mesh",
         [](StillShadowCastersTest& t) {
             // The flag got its own mesh when it was added, so this gives back the same one: only
             // the shape changes, not which mesh the renderer has.
             Mesh* own = const_cast<MeshRenderer*>(t.renderers[1])->ownMesh();
             std::vector<Vec3> vertices = own->vertices();
             vertices[0].y += 1;
             own->setVertices(vertices);
         }},
    };
    for (const auto& c : cases) {
        startOver();
        addCaster("stand");
        // The flag waves its own copy of the mesh.
        addCaster("flag", shirt).ownMesh();
        addCaster("goal");
        settle();
        c.apply(*this);
        // Leaving takes effect at the next update, whereas joining has to wait. The two casters
        // that did not change stay in the redrawn stage without a new wait.
        EXPECT_TRUE(update()) << c.change;
        EXPECT_FALSE(casters.inStage(1)) << c.change;
        EXPECT_TRUE(casters.inStage(0) && casters.inStage(2)) << c.change;
    }
}

TEST_F(StillShadowCastersTest, ACasterLeavingOrTheSunMovingBreaksTheStage) {
    for (const char* name : {"stand", "flag", "goal"}) addCaster(name);
    settle();
    removeCaster(1);
    EXPECT_TRUE(update());
    // The goal has slid from index 2 to index 1 and must still be known as a member. One redraw is
    // enough, so the next update returns false.
    EXPECT_EQ(casters.stageSize(), 2u);
    EXPECT_FALSE(update());
    // A new sun matrix makes the drawn stage out of date but puts no caster out of it.
    sun.at(0, 3) = 1;
    EXPECT_TRUE(update());
    EXPECT_EQ(casters.stageSize(), 2u);
}

TEST_F(StillShadowCastersTest, CastersFollowedToNewPlacesKeepTheStage) {
    for (const char* name : {"stand", "goal"}) addCaster(name);
    settle();
    // A new renderer sorts in front of the stage's two: they keep their place in it.
    addCaster("ball");
    // Rotating by one through reverse iterators brings the last entry to the front: stand, goal,
    // ball becomes ball, stand, goal. Both lists turn alike so that their indices still match;
    // casts can stay as it is, since its entries are all 1.
    std::rotate(renderers.rbegin(), renderers.rbegin() + 1, renderers.rend());
    std::rotate(matrices.rbegin(), matrices.rbegin() + 1, matrices.rend());
    EXPECT_FALSE(update());
    EXPECT_FALSE(casters.inStage(0));
    EXPECT_TRUE(casters.inStage(1) && casters.inStage(2));
}

TEST_F(StillShadowCastersTest, AMovingCasterStaysOutAndOneComingToRestJoinsAtMostEveryJoinFrames) {
    for (const char* name : {"stand", "player", "ball"}) addCaster(name, name == std::string("stand") ? concrete : shirt);
    update();
    // Long enough for the stand to join, while the two others change on every frame and so their
    // wait starts over each time.
    for (int frame = 0; frame < 4 * join; ++frame) {
        move(1);
        move(2);
        update();
        EXPECT_FALSE(casters.inStage(1) || casters.inStage(2));
    }
    EXPECT_EQ(casters.stageSize(), 1u);
    // The player stops; the ball rolls on a few frames more and stops too.
    for (int frame = 0; frame < 5; ++frame) {
        move(2);
        EXPECT_FALSE(update());
    }
    // The player last moved just before the ball's five extra frames, so it has five frames of its
    // wait behind it and needs join - 5 more.
    EXPECT_EQ(framesUntilRedraw(join), join - 5);
    EXPECT_TRUE(casters.inStage(1));
    EXPECT_FALSE(casters.inStage(2));
    // The ball would be ready five frames after the player, yet the next redraw comes only a full
    // join after the last one, so that casters coming to rest one by one do not cause a redraw
    // each.
    EXPECT_EQ(framesUntilRedraw(2 * join), join);
    EXPECT_EQ(casters.stageSize(), 3u);
}

TEST_F(StillShadowCastersTest, OnceOneOfAKindMovesOutOfTheStageItsKindStaysOut) {
    addCaster("stand");
    for (const char* name : {"spectator", "spectator", "spectator"}) addCaster(name, shirt);
    settle();
    // The spectators share mesh and material, so when one moves all three leave, though two stood
    // still. The stand has the same mesh in another material and stays. The move counts because it
    // was made from inside the stage: the player in the test before moved outside it and could
    // still join.
    move(1);
    EXPECT_TRUE(update());
    EXPECT_EQ(casters.stageSize(), 1u);
    EXPECT_TRUE(casters.inStage(0));
    // The spectators stand still from now on, and one more of their kind comes: none joins.
    addCaster("late spectator", shirt);
    EXPECT_EQ(framesUntilRedraw(10 * join), 0);
    EXPECT_EQ(casters.stageSize(), 1u);
}
