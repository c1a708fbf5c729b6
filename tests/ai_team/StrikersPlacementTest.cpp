#include "AiTeamFixture.h"

#include "ai_team/ComputerTeamPlacement.h"
#include "match/SceneTags.h"

#include <array>

using platform::Vec3;

namespace {

// A match scene of the ball, the goal the strikers attack and the computer's strikers as the
// match scene places them; each load of it is one half.
class StrikersPlacementTest : public AiEngineFixture {
protected:
    StrikersPlacementTest() {
        engine.scenes().add("MatchScene", [this](platform::Engine& e) { buildScene(e); });
    }

    void buildScene(platform::Engine& e) {
        game::placeBall(e);
        platform::GameObject& goal = e.createObject("PlayerGoal");
        goal.transform().setPosition({-55, 0, 0});
        game::ComputerTeamSetup setup;
        setup.buildPlayerModel = [this](platform::Transform& parent, int index) {
            addModel(parent);
            modelsBuilt.push_back({&parent, index});
        };
        setup.goal = &goal.transform();
        placed = game::placeComputerStrikers(e, setup);
    }

    // The load takes effect at the end of a frame; the scene's first frame is the next one.
    void loadHalf() {
        engine.loadScene("MatchScene");
        step(2);
    }

    struct ModelCall {
        platform::Transform* parent;
        int index;
    };
    std::vector<ModelCall> modelsBuilt;
    std::vector<game::ComputerStriker*> placed;
};

TEST_F(StrikersPlacementTest, ThreeStrikersInTheComputersHalfFacingTheGoalTheyAttack) {
    loadHalf();
    ASSERT_EQ(placed.size(), 3u);
    ASSERT_EQ(modelsBuilt.size(), 3u);
    platform::GameObject* goal = engine.find("PlayerGoal");
    for (std::size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(i);
        game::ComputerStriker& striker = *placed[i];
        platform::GameObject& object = striker.gameObject();
        EXPECT_EQ(object.name(), game::ObjectNames::computerPlayer);
        EXPECT_EQ(object.tag(), game::SceneTags::computerStriker);
        EXPECT_EQ(striker.goal, &goal->transform());
        EXPECT_GT(object.transform().position().x, 9.15f);  // outside the centre circle
        expectNear(object.transform().forward(), {-1, 0, 0}, 1e-5f);
        EXPECT_EQ(modelsBuilt[i].parent, &object.transform());
        EXPECT_EQ(modelsBuilt[i].index, static_cast<int>(i));
        // The role as the tag search found it, in placement order.
        ASSERT_EQ(striker.strikers.size(), 3u);
        EXPECT_EQ(striker.strikers[i], &object.transform());
    }
    // The first one stands in the middle, to kick off.
    EXPECT_EQ(placed[0]->transform().position().z, 0.0f);
}

// Slots are taken for the whole run and never freed: the first half's three strikers take
// three of the four, the second half's first striker the last one, and after that every
// striker supports from the ball's own spot.
TEST_F(StrikersPlacementTest, SlotsGoToTheFirstStrikersOfTheRunAndThenNoMore) {
    const auto expectOffsets = [&](const std::vector<std::array<std::int32_t, 2>>& expected) {
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(placed[i]->zOffset, expected[i][0]);
            EXPECT_EQ(placed[i]->xOffset, expected[i][1]);
        }
    };
    loadHalf();
    expectOffsets({{15, 5}, {-15, 5}, {-15, -5}});
    loadHalf();
    expectOffsets({{15, -5}, {0, 0}, {0, 0}});
    loadHalf();
    expectOffsets({{0, 0}, {0, 0}, {0, 0}});

    // The loose ball on the centre spot: the middle striker is the active one, and the others
    // make for the ball's own spot.
    const Vec3 ball = engine.findWithTag(game::SceneTags::matchBall)->transform().position();
    expectNear(placed[1]->targetPosition, flat(ball), 1e-5f);
    expectNear(placed[2]->targetPosition, flat(ball), 1e-5f);
}

TEST_F(StrikersPlacementTest, WithoutAGoalTheSceneSaysSo) {
    LogCapture log{platform::LogLevel::Warning};
    EXPECT_EQ(game::placeComputerStrikers(engine, {}).size(), 3u);
    EXPECT_TRUE(log.said("no goal"));
}

}  // namespace
