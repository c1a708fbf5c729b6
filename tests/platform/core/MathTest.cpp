/*
 * Pins down the conventions of the rotation and angle helpers: degrees, +Z forward, +Y up, and a
 * positive pitch that tips forward down. Results are compared within a tolerance because they pass
 * through floating-point trigonometry. Where one turn can be written with different numbers, the
 * tests compare what the rotations do instead of the numbers.
 */
#include "platform/core/Mathf.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Quat, Yaw90FacesPlusX) {
    // A yaw of 90 takes +Z to +X, and right, which is +X at rest, to -Z.
    Quat q = Quat::euler(0, 90, 0);
    expectNear(q.forward(), {1, 0, 0});
    expectNear(q.right(), {0, 0, -1});
}

TEST(Quat, PositiveXAngleTiltsForwardDownward) {
    Vec3 f = Quat::euler(30, 0, 0).forward();
    EXPECT_LT(f.y, 0);
    EXPECT_GT(f.z, 0);
    // sin(30 degrees) is 0.5, and the tilt is downward, hence the minus.
    EXPECT_NEAR(f.y, -0.5f, 1e-4f);
}

TEST(Quat, AppliesZThenXThenY) {
    // The rightmost factor acts first: 10 about Z, then 20 about X, then 40 about Y. euler takes
    // the same angles in the order x, y, z.
    Quat composed = Quat::angleAxis(40, Vec3::up()) * Quat::angleAxis(20, Vec3::right()) *
                    Quat::angleAxis(10, Vec3::forward());
    Quat e = Quat::euler(20, 40, 10);
    // q and -q are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::fabs(Quat::dot(composed, e)), 1.0f, 1e-5f);
}

TEST(Quat, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vec3 in, out;
    } cases[] = {
        {{0, -90, 0}, {0, 270, 0}}, {{10, 20, 30}, {10, 20, 30}}, {{-10, 0, 0}, {350, 0, 0}},
        {{0, 360, 0}, {0, 0, 0}},   {{0, 0, -45}, {0, 0, 315}},   {{0, 725, 0}, {0, 5, 0}},
    };
    for (const Case& c : cases) {
        Vec3 e = Quat::euler(c.in).eulerAngles();
        for (float v : {e.x, e.y, e.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
        expectNear(e, c.out, 1e-2f);
    }
}

TEST(Quat, EulerAnglesNearStraightUpOrDownRebuildTheSameRotation) {
    // Yaw and roll turn about nearly the same axis there; both must still be read back.
    const float pitches[] = {88.0f, 89.2f, 89.5f, 89.9f, 89.99f, 90.0f, -88.0f, -89.2f, -89.9f, -90.0f};
    const Vec3 yawsAndRolls[] = {{0, 40, 30}, {0, 200, -75}, {0, -10, 170}, {0, 0, 0}};
    for (float pitch : pitches)
        for (Vec3 yr : yawsAndRolls) {
            const Quat q = Quat::euler(pitch, yr.y, yr.z);
            // Near 90 degrees of pitch many pairs of yaw and roll give the same turn, so the
            // angles themselves are not compared, only the rotation rebuilt from them.
            const Quat back = Quat::euler(q.eulerAngles());
            SCOPED_TRACE(::testing::Message() << "pitch " << pitch << ", yaw " << yr.y << ", roll " << yr.z);
            // Each axis as both turn it, at most 0.1 degree apart.
            const float chord = 2 * std::sin(0.05f * mathf::deg2Rad);
            // The tips of two unit vectors an angle a apart are 2 * sin(a / 2) apart; for 0.1
            // degree that is about 0.001745.
            for (Vec3 axis : {Vec3::forward(), Vec3::up(), Vec3::right()})
                EXPECT_LE((q * axis - back * axis).magnitude(), chord);
        }
}

TEST(Quat, LookRotationFacesTheDirectionWithUpKept) {
    Quat q = Quat::lookRotation({1, 0, 1});
    expectNear(q.forward(), Vec3{1, 0, 1}.normalized());
    expectNear(q.up(), {0, 1, 0});
    // Two inputs without a usable cross product with up: a zero direction gives the unturned
    // facing, and straight up must still be faced.
    expectNear(Quat::lookRotation({0, 0, 0}).forward(), {0, 0, 1});
    expectNear(Quat::lookRotation({0, 1, 0}).forward(), {0, 1, 0});
}

TEST(Quat, SlerpClampsT) {
    Quat a = Quat::euler(0, 0, 0), b = Quat::euler(0, 90, 0);
    EXPECT_NEAR(Quat::slerp(a, b, 0.5f).eulerAngles().y, 45, 1e-3f);
    // t is held to 0..1, so 2 gives the full 90 degrees and -1 gives none.
    EXPECT_NEAR(Quat::slerp(a, b, 2.0f).eulerAngles().y, 90, 1e-3f);
    EXPECT_NEAR(Quat::slerp(a, b, -1.0f).eulerAngles().y, 0, 1e-3f);
}

TEST(Quat, ZeroingXAndZComponentsLeavesThePureYaw) {
    Quat q = Quat::euler(25, 70, 0);
    // Without roll, q.y is cos(12.5°) * sin(35°) and q.w is cos(12.5°) * cos(35°). Normalizing
    // removes the shared factor and leaves the half angle 35, a yaw of 70.
    Quat yaw = Quat{0, q.y, 0, q.w}.normalized();
    expectNear(yaw.eulerAngles(), {0, 70, 0}, 1e-2f);
}

TEST(Mathf, DeltaAngleIsTheShortestTurn) {
    // From 350 to 10 the short way leads through 0, so the result is +20 and not -340; the way
    // back has the opposite sign.
    EXPECT_FLOAT_EQ(mathf::deltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(mathf::deltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(mathf::wrapDegrees(-90), 270);
}
