#include "platform/core/Engine.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/StillShadowCasters.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

constexpr int join = StillShadowCasters::joinFrames;

// Casters as the scene renderer hands them over each frame: stands that stay put, and
// whatever a case does to them between frames.
class StillShadowCastersTest : public ::testing::Test {
public:
    void addCaster(const char* name) {
        MeshRenderer& r = engine.createObject(name).addComponent<MeshRenderer>(box, material);
        renderers.push_back(&r);
        meshes.push_back(box.get());
        matrices.push_back(Mat4::trs({static_cast<float>(renderers.size()), 0, 0}, Quat::identity(), Vec3::one()));
        casts.push_back(1);
    }
    bool update() { return casters.update(renderers, meshes, matrices, casts, sun); }
    // Frames until the stage is drawn again, at most limit; 0 if it never is.
    int framesUntilRedraw(int limit) {
        for (int frame = 1; frame <= limit; ++frame)
            if (update()) return frame;
        return 0;
    }
    void startOver() {
        casters = StillShadowCasters{};
        renderers.clear();
        meshes.clear();
        matrices.clear();
        casts.clear();
    }
    void settle() {
        update();
        ASSERT_EQ(framesUntilRedraw(join), join);
        ASSERT_EQ(casters.stageSize(), renderers.size());
    }

    Engine engine;
    std::shared_ptr<Mesh> box = MeshFactory::box();
    std::shared_ptr<Material> material = std::make_shared<Material>("stand");
    StillShadowCasters casters;
    std::vector<const MeshRenderer*> renderers;
    std::vector<const Mesh*> meshes;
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
    EXPECT_EQ(framesUntilRedraw(3 * join), join);
    EXPECT_EQ(casters.stageSize(), 3u);
    EXPECT_EQ(framesUntilRedraw(5 * join), 0);
}

TEST_F(StillShadowCastersTest, AStageCasterThatChangesBreaksTheStageAtOnceAndLeavesIt) {
    const struct {
        const char* change;
        std::function<void(StillShadowCastersTest&)> apply;
    } cases[] = {
        {"moves", [](StillShadowCastersTest& t) { t.matrices[1].at(0, 3) += 0.01f; }},
        {"stops casting", [](StillShadowCastersTest& t) { t.casts[1] = 0; }},
        {"takes another mesh", [](StillShadowCastersTest& t) { t.meshes[1] = nullptr; }},
    };
    for (const auto& c : cases) {
        startOver();
        for (const char* name : {"stand", "flag", "goal"}) addCaster(name);
        settle();
        c.apply(*this);
        EXPECT_TRUE(update()) << c.change;
        EXPECT_FALSE(casters.inStage(1)) << c.change;
        EXPECT_TRUE(casters.inStage(0) && casters.inStage(2)) << c.change;
    }
}

TEST_F(StillShadowCastersTest, ACasterLeavingOrTheSunMovingBreaksTheStage) {
    for (const char* name : {"stand", "flag", "goal"}) addCaster(name);
    settle();
    renderers.erase(renderers.begin() + 1);
    meshes.erase(meshes.begin() + 1);
    matrices.erase(matrices.begin() + 1);
    casts.erase(casts.begin() + 1);
    EXPECT_TRUE(update());
    EXPECT_EQ(casters.stageSize(), 2u);
    EXPECT_FALSE(update());
    sun.at(0, 3) = 1;
    EXPECT_TRUE(update());
    EXPECT_EQ(casters.stageSize(), 2u);
}

TEST_F(StillShadowCastersTest, CastersFollowedToNewPlacesKeepTheStage) {
    for (const char* name : {"stand", "goal"}) addCaster(name);
    settle();
    // A new renderer sorts in front of the stage's two: they keep their place in it.
    addCaster("ball");
    std::rotate(renderers.rbegin(), renderers.rbegin() + 1, renderers.rend());
    std::rotate(meshes.rbegin(), meshes.rbegin() + 1, meshes.rend());
    std::rotate(matrices.rbegin(), matrices.rbegin() + 1, matrices.rend());
    EXPECT_FALSE(update());
    EXPECT_FALSE(casters.inStage(0));
    EXPECT_TRUE(casters.inStage(1) && casters.inStage(2));
}

TEST_F(StillShadowCastersTest, AMovingCasterStaysOutAndOneComingToRestJoinsAtMostEveryJoinFrames) {
    for (const char* name : {"stand", "player", "ball"}) addCaster(name);
    matrices[1].at(1, 3) = 1;
    matrices[2].at(1, 3) = 1;
    update();
    for (int frame = 0; frame < 4 * join; ++frame) {
        matrices[1].at(1, 3) += 0.1f;
        matrices[2].at(1, 3) += 0.1f;
        update();
        EXPECT_FALSE(casters.inStage(1) || casters.inStage(2));
    }
    EXPECT_EQ(casters.stageSize(), 1u);
    // The player stops; the ball rolls on a few frames more and stops too.
    for (int frame = 0; frame < 5; ++frame) {
        matrices[2].at(1, 3) += 0.1f;
        EXPECT_FALSE(update());
    }
    EXPECT_EQ(framesUntilRedraw(join), join - 5);
    EXPECT_TRUE(casters.inStage(1));
    EXPECT_FALSE(casters.inStage(2));
    EXPECT_EQ(framesUntilRedraw(2 * join), join);
    EXPECT_EQ(casters.stageSize(), 3u);
}
