/*
 * Checks which boxes ViewFrustum keeps for a given camera, and whether the world box it makes
 * around a turned box is large enough. The first test builds a real camera in an Engine,
 * multiplies its projection by its view matrix and asks about a table of boxes. The second needs
 * no camera: it places the corners one by one and looks for them in the world box.
 */
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/ViewFrustum.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

Bounds cube(Vec3 centre, float half) { return {centre - Vec3::one() * half, centre + Vec3::one() * half}; }

}  // namespace

// A camera at the origin looking along +z, 60 degrees high on a square screen, clipping
// from 0.3 to 100.
TEST(ViewFrustum, KeepsWhatTheCameraMaySeeAndDropsWhatLiesWhollyOutside) {
    Engine engine;
    Camera& camera = engine.createObject("eye").addComponent<Camera>();
    camera.setClipPlanes(0.3f, 100);
    const ViewFrustum view(camera.projectionMatrix(1) * camera.viewMatrix());
    struct Case {
        const char* what;
        Bounds box;
        bool kept;
    };
    // The box just outside the left edge ends at x = -6.5. At its far face, z = 11, the view
    // reaches tan(30 degrees) * 11 = 6.35, so no part of it comes in.
    const Case cases[] = {
        {"straight ahead", cube({0, 0, 10}, 1), true},
        {"around the eye", cube({0, 0, 0}, 1), true},
        {"behind", cube({0, 0, -10}, 1), false},
        {"beyond the far plane", cube({0, 0, 110}, 1), false},
        {"across the far plane", cube({0, 0, 100}, 1), true},
        {"far to the right", cube({30, 0, 10}, 1), false},
        {"far below", cube({0, -30, 10}, 1), false},
        // tan(30 degrees) * 10 = 5.77: a box reaching in from the side edge is kept.
        {"across the left edge", cube({-6.5f, 0, 10}, 1), true},
        {"just outside the left edge", cube({-7.5f, 0, 10}, 1), false},
    };
    for (const Case& c : cases) EXPECT_EQ(view.mayContain(c.box), c.kept) << c.what;
}

TEST(ViewFrustum, AWorldBoxHoldsEveryCornerOfTheTurnedScaledBox) {
    const Bounds local{{-1, -0.5f, -2}, {1, 0.5f, 2}};
    const Mat4 m = Mat4::trs({3, 4, 5}, Quat::euler(30, 45, 60), {2, 1, 0.5f});
    const Bounds world = ViewFrustum::worldBox(local, m);
    // The three bits of corner pick max or min for x, y and z: corner 5 is binary 101, so max x,
    // min y, max z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 p{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                     corner & 4 ? local.max.z : local.min.z};
        const Vec3 placed = m.transformPoint(p);
        // A corner can lie exactly on a face of the world box, so it is drawn towards the centre
        // by a ten-thousandth to keep rounding from failing the test.
        EXPECT_TRUE(world.contains(placed * 0.9999f + world.center() * 0.0001f)) << "corner " << corner;
    }
}
