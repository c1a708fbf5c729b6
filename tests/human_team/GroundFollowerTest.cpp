/*
 * Steps an engine with a marker that copies a runner's x and z while its own y stays at 0.01.
 */
#include "human_team/GroundFollower.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

using game::GroundFollower;
using platform::Vec3;

TEST(GroundFollowerTest, TakesTheFollowedXAndZAndKeepsItsOwnHeight) {
    platform::Engine engine;
    platform::GameObject& runner = engine.createObject("Runner");
    platform::GameObject& marker = engine.createObject("Marker");
    marker.transform().setPosition({0, 0.01f, 0});
    auto& follower = marker.addComponent<GroundFollower>();
    engine.step(1 / 60.f);
    EXPECT_EQ(marker.transform().position(), (Vec3{0, 0.01f, 0})) << "with nobody to follow it stays";

    follower.followed = &runner.transform();
    // None of the runner's heights equals 0.01, so copying y would fail in each row, and one step
    // must be enough to catch up.
    for (Vec3 at : {Vec3{4, 0, -2}, Vec3{-7, 1.8f, 30}, Vec3{0, -3, 0}}) {
        runner.transform().setPosition(at);
        engine.step(1 / 60.f);
        EXPECT_EQ(marker.transform().position(), (Vec3{at.x, 0.01f, at.z}));
    }
}
