#include "AiTeamFixture.h"

#include "ai_team/ComputerDefender.h"
#include "ai_team/ComputerMidfielder.h"
#include "ai_team/ComputerTeamPlacement.h"
#include "match/SceneTags.h"

#include <array>

using platform::Vec3;

namespace {

// A match scene of the ball, the goal the computer attacks and the computer's team as the
// match scene places it; each load of it is one half.
class ComputerTeamPlacementTest : public AiEngineFixture {
protected:
    ComputerTeamPlacementTest() {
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
        team = game::placeComputerTeam(e, setup);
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
    game::ComputerTeam team;
};

TEST_F(ComputerTeamPlacementTest, TenPlayersInTheComputersHalfFacingTheGoalTheyAttack) {
    // As the scene is built, before its first frame turns anyone to the ball.
    engine.loadScene("MatchScene");
    step();
    ASSERT_EQ(team.strikers.size(), 3u);
    ASSERT_EQ(team.midfielders.size(), 4u);
    ASSERT_EQ(team.defenders.size(), 3u);
    std::vector<game::ComputerOutfieldPlayer*> players(team.strikers.begin(), team.strikers.end());
    players.insert(players.end(), team.midfielders.begin(), team.midfielders.end());
    players.insert(players.end(), team.defenders.begin(), team.defenders.end());
    ASSERT_EQ(modelsBuilt.size(), players.size());
    platform::GameObject* goal = engine.find("PlayerGoal");
    for (std::size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE(i);
        platform::GameObject& object = players[i]->gameObject();
        EXPECT_EQ(object.name(), game::ObjectNames::computerPlayer);
        EXPECT_EQ(players[i]->goal, &goal->transform());
        const Vec3 at = object.transform().position();
        EXPECT_GT(at.x, 0.0f);  // in its own half
        EXPECT_GT(flat(at).magnitude(), 9.15f);  // outside the centre circle
        expectNear(object.transform().forward(), {-1, 0, 0}, 1e-5f);
        EXPECT_EQ(modelsBuilt[i].parent, &object.transform());
        EXPECT_EQ(modelsBuilt[i].index, static_cast<int>(i));
    }
    // Each role as its tag search found it, in placement order.
    step();
    for (std::size_t i = 0; i < team.strikers.size(); ++i) {
        EXPECT_EQ(team.strikers[i]->gameObject().tag(), game::SceneTags::computerStriker);
        EXPECT_EQ(team.strikers[0]->strikers.at(i), &team.strikers[i]->transform());
    }
    for (std::size_t i = 0; i < team.midfielders.size(); ++i) {
        EXPECT_EQ(team.midfielders[i]->gameObject().tag(), game::SceneTags::computerMidfielder);
        EXPECT_EQ(team.midfielders[0]->midfielders.at(i), &team.midfielders[i]->transform());
        EXPECT_EQ(team.defenders[0]->midfielders.at(i), &team.midfielders[i]->transform());
    }
    for (std::size_t i = 0; i < team.defenders.size(); ++i) {
        EXPECT_EQ(team.defenders[i]->gameObject().tag(), game::SceneTags::computerDefender);
        EXPECT_EQ(team.defenders[0]->defenders.at(i), &team.defenders[i]->transform());
    }
    // The first striker stands in the middle, to kick off.
    EXPECT_EQ(team.strikers[0]->transform().position().z, 0.0f);
}

// Slots are taken for the whole run and never freed: the first half's three strikers take
// three of their four, its four midfielders and three defenders all of theirs; in the second
// half the first striker takes the last one, and after that every player supports from the
// ball's own spot.
TEST_F(ComputerTeamPlacementTest, SlotsGoToTheFirstPlayersOfTheRunAndThenNoMore) {
    using Offsets = std::vector<std::array<std::int32_t, 2>>;
    const auto expectOffsets = [](const auto& players, const Offsets& expected) {
        ASSERT_EQ(players.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(players[i]->zOffset, expected[i][0]);
            EXPECT_EQ(players[i]->xOffset, expected[i][1]);
        }
    };
    loadHalf();
    expectOffsets(team.strikers, {{15, 5}, {-15, 5}, {-15, -5}});
    expectOffsets(team.midfielders, {{15, 5}, {-15, 5}, {-15, -5}, {15, -5}});
    expectOffsets(team.defenders, {{5, 5}, {-5, 5}, {-5, -5}});
    loadHalf();
    expectOffsets(team.strikers, {{15, -5}, {0, 0}, {0, 0}});
    expectOffsets(team.midfielders, {{0, 0}, {0, 0}, {0, 0}, {0, 0}});
    expectOffsets(team.defenders, {{0, 0}, {0, 0}, {0, 0}});
    loadHalf();
    expectOffsets(team.strikers, {{0, 0}, {0, 0}, {0, 0}});

    // The loose ball on the centre spot: the middle striker is the active one, and the others
    // make for the ball's own spot.
    const Vec3 ball = engine.findWithTag(game::SceneTags::matchBall)->transform().position();
    expectNear(team.strikers[1]->targetPosition, flat(ball), 1e-5f);
    expectNear(team.strikers[2]->targetPosition, flat(ball), 1e-5f);
}

TEST_F(ComputerTeamPlacementTest, WithoutAGoalTheSceneSaysSo) {
    LogCapture log{platform::LogLevel::Warning};
    EXPECT_EQ(game::placeComputerTeam(engine, {}).strikers.size(), 3u);
    EXPECT_TRUE(log.said("no goal"));
}

}  // namespace
