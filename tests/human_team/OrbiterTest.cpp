/*
 * Checks that an object circles a pivot at 60 degrees a second and turns with its path. A test
 * places the fixture's pivot and object, attaches the component through the helper, then steps
 * frames of 1/60 s. It reads the result from the transforms, and in one test also from the
 * captured log.
 */
#include "human_team/Orbiter.h"
#include "platform/core/Engine.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

using game::Orbiter;
using platform::Vec3;

namespace {

class OrbiterTest : public ::testing::Test {
protected:
    platform::Engine engine;
    platform::GameObject& pivot = engine.createObject("Pivot");
    // A pointer, because the first test swaps in a new object for each case before calling the
    // helper. The engine must stay declared above, since this initialiser uses it.
    platform::GameObject* orbiting = &engine.createObject("Orbiting");

    Orbiter& addOrbiter(Vec3 axis) {
        Orbiter& orbiter = orbiting->addComponent<Orbiter>();
        orbiter.pivot = &pivot.transform();
        orbiter.axis = axis;
        return orbiter;
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) engine.step(1 / 60.f);
    }
};

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

}  // namespace

// A left-handed turn: 90 degrees about +y takes +z to +x.
TEST_F(OrbiterTest, TurnsSixtyDegreesASecondAboutThePivotAndTurnsTheObjectWithIt) {
    struct Case {
        const char* name;
        Vec3 axis;
        // Written without the pivot's z of -4, which the check also takes out. About up, the
        // offset (0, 0, 4) becomes (4, 0, 0), so the object ends at (14, 1, -4) and is compared as
        // (14, 1, 0).
        Vec3 afterOneAndAHalfSeconds;  // from (pivot + (0, 0, 4))
    };
    const Case cases[] = {
        {"about up", {0, 1, 0}, {10 + 4, 1, 0}},
        {"a long axis turns as fast", {0, 7, 0}, {10 + 4, 1, 0}},
        {"about down, the other way", {0, -1, 0}, {10 - 4, 1, 0}},
        {"about +x", {1, 0, 0}, {10, 1 - 4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pivot.transform().setPosition({10, 1, -4});
        orbiting = &engine.createObject(c.name);
        orbiting->transform().setPosition({10, 1, 0});
        addOrbiter(c.axis);
        step(1);  // the start; the first turn comes with it
        step(89);
        expectNear(orbiting->transform().position() - Vec3{0, 0, -4}, c.afterOneAndAHalfSeconds);
        EXPECT_NEAR(Vec3::distance(orbiting->transform().position(), pivot.transform().position()), 4.0f, 1e-3f);
        const Vec3 facing = orbiting->transform().forward();
        const Vec3 outward = (orbiting->transform().position() - pivot.transform().position()).normalized();
        EXPECT_NEAR(Vec3::dot(facing, outward), 1.0f, 1e-3f) << "faces away from the pivot as it did at the start";
        engine.destroy(*orbiting);
        step(1);
    }
}

// Turning about where the pivot was at the start would leave the object 4.36 from its new
// place after these 30 degrees.
TEST_F(OrbiterTest, TurnsAboutWhereThePivotIsNow) {
    pivot.transform().setPosition({0, 0, 0});
    orbiting->transform().setPosition({0, 0, 2});
    addOrbiter(Vec3::up());
    step(1);
    pivot.transform().setPosition({5, 0, 0});
    // Taken after the pivot's jump: the radius to keep is now about 5.35, from the offset (-4.97,
    // 0, 2), and no longer 2.
    const float distance = Vec3::distance(orbiting->transform().position(), pivot.transform().position());
    step(30);
    EXPECT_NEAR(Vec3::distance(orbiting->transform().position(), pivot.transform().position()), distance, 1e-3f);
    EXPECT_GT(distance, 5.3f);
}

TEST_F(OrbiterTest, WithoutAPivotOrWithAZeroAxisItStaysAndAZeroAxisIsReported) {
    orbiting->transform().setPosition({1, 2, 3});
    LogCapture log(platform::LogLevel::Warning);
    Orbiter& orbiter = addOrbiter(Vec3::zero());
    step(30);
    EXPECT_TRUE(log.said("the axis is zero"));
    // The axis is made valid before the pivot goes, so in the second half only the null pivot can
    // hold the object still. The one position check at the end covers both halves.
    orbiter.axis = Vec3::up();
    orbiter.pivot = nullptr;
    step(30);
    expectNear(orbiting->transform().position(), {1, 2, 3});
}
