/*
 * Checks the camera's mapping between world, viewport and screen, its matrices, and its handling
 * of bad input. Expected values come from plain trigonometry or from a second route: toNdc()
 * multiplies the matrices out by hand, and its result must match the camera's own helpers.
 * Viewport points run from 0 to 1 across the camera's own rectangle and screen points are in
 * pixels; both carry the distance ahead of the camera in z.
 */
#include "RenderTestSupport.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFactory.h"
#include "support/LogCapture.h"

#include <cmath>

using namespace platform;

namespace {

constexpr Vec2 screen{800, 600};

struct Vec4 {
    float x, y, z, w;
};

// Treats p as a point, with a fourth coordinate of 1, so the matrix's last column moves it. The
// raw w is kept because toNdc() has to divide by it.
Vec4 multiply(const Mat4& m, Vec3 p) {
    auto row = [&](int r) { return m.at(r, 0) * p.x + m.at(r, 1) * p.y + m.at(r, 2) * p.z + m.at(r, 3); };
    return {row(0), row(1), row(2), row(3)};
}

// The point must not lie in the camera's own plane, where w is 0.
Vec3 toNdc(const Camera& camera, Vec3 world) {
    Vec4 clip = multiply(camera.projectionMatrix(camera.aspect(screen)) * camera.viewMatrix(), world);
    return {clip.x / clip.w, clip.y / clip.w, clip.z / clip.w};
}

}  // namespace

class CameraTest : public ::testing::Test {
protected:
    // The order matters: each member is built from the one before it.
    Engine engine;
    GameObject& eye = engine.createObject("Main Camera");
    Camera& camera = eye.addComponent<Camera>();
};

TEST_F(CameraTest, PointsAheadRightAndAboveLandWhereTheyShould) {
    // Side of the viewport's middle: 0 exactly on it, +1 right of / above it, -1 left / below.
    struct Case {
        Vec3 cameraAngles;
        Vec3 world;
        int xSide, ySide;
    };
    // Seen from 10 units away, a camera pitched down by 30 degrees looks at a point 10 * tan(30) =
    // 5.77 below the origin. That point lands in the middle and the origin itself lands above it.
    const float tan30 = std::tan(30 * 3.14159265f / 180);
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, 0, 0},
        {{0, 0, 0}, {3, 0, 0}, +1, 0},
        {{0, 0, 0}, {0, 2, 0}, 0, +1},
        {{0, 0, 0}, {-1, -1, 0}, -1, -1},
        {{0, 90, 0}, {10, 0, -10}, 0, 0},
        {{0, 90, 0}, {10, 0, 0}, -1, 0},  // +z is on the left when facing +x
        {{30, 0, 0}, {0, -10 * tan30, 0}, 0, 0},  // pitched down by 30 degrees
        {{30, 0, 0}, {0, 0, 0}, 0, +1},
    };
    eye.transform().setPosition({0, 0, -10});
    for (const Case& c : cases) {
        eye.transform().setEulerAngles(c.cameraAngles);
        Vec3 v = camera.worldToViewportPoint(c.world, screen);
        SCOPED_TRACE(testing::Message() << "camera angles " << c.cameraAngles.x << "," << c.cameraAngles.y
                                        << "; point " << c.world.x << "," << c.world.y << "," << c.world.z);
        // Rounding keeps a centred point from being exactly 0.5, so anything within 0.0001 counts
        // as the middle.
        auto side = [](float f) { return std::fabs(f - 0.5f) < 1e-4f ? 0 : (f > 0.5f ? 1 : -1); };
        EXPECT_EQ(side(v.x), c.xSide);
        EXPECT_EQ(side(v.y), c.ySide);
        EXPECT_GT(v.z, 0);
    }
    eye.transform().setEulerAngles({0, 0, 0});
    EXPECT_NEAR(camera.worldToViewportPoint({0, 0, 0}, screen).z, 10, 1e-4f) << "z is the distance ahead";
}

TEST_F(CameraTest, TheFieldOfViewIsVerticalAndTheAspectWidensIt) {
    camera.setFieldOfView(40);
    const float d = 7;
    // The camera stands at the origin facing +z, so half of the 40 degrees opens upwards: 7 *
    // tan(20) = 2.55. The 800 by 600 screen widens that by 4 / 3 to 3.40, and a point at those
    // offsets lands exactly on the viewport's edge.
    const float halfHeight = d * std::tan(20 * 3.14159265f / 180);
    const float halfWidth = halfHeight * screen.x / screen.y;
    expectNear(camera.worldToViewportPoint({0, halfHeight, d}, screen), {0.5f, 1, d});
    expectNear(camera.worldToViewportPoint({-halfWidth, -halfHeight, d}, screen), {0, 0, d});
    expectNear(camera.worldToScreenPoint({halfWidth, 0, d}, screen), {800, 300, d}, 1e-2f);
    EXPECT_LT(camera.worldToViewportPoint({0, 0, -d}, screen).z, 0) << "behind the camera";
}

TEST_F(CameraTest, MatricesAgreeWithTheHelpersAndMapTheClipPlanesToMinusOneAndOne) {
    eye.transform().setPosition({3, 4, -20});
    // Turning about all three axes keeps a swapped or missing rotation from going unnoticed.
    eye.transform().setEulerAngles({15, 35, 5});
    camera.setClipPlanes(0.5f, 200);
    const Vec3 points[] = {{0, 0, 0}, {5, 1, 3}, {-4, 6, 10}, {12, -3, 40}};
    for (Vec3 p : points) {
        Vec3 ndc = toNdc(camera, p);
        Vec3 v = camera.worldToViewportPoint(p, screen);
        // Normalized coordinates run from -1 to 1 and viewport ones from 0 to 1, hence the shift
        // and the halving.
        EXPECT_NEAR((ndc.x + 1) / 2, v.x, 1e-4f);
        EXPECT_NEAR((ndc.y + 1) / 2, v.y, 1e-4f);
        EXPECT_NEAR(camera.viewMatrix().transformPoint(p).z, v.z, 1e-3f);
    }
    const Vec3 ahead = eye.transform().forward();
    // These distances are the clip planes set above: 0.5 ahead must give -1 and 200 ahead must
    // give 1.
    EXPECT_NEAR(toNdc(camera, eye.transform().position() + ahead * 0.5f).z, -1, 1e-4f);
    EXPECT_NEAR(toNdc(camera, eye.transform().position() + ahead * 200).z, 1, 1e-3f);
}

TEST_F(CameraTest, ScreenAndViewportPointsTurnBackIntoTheWorldPoint) {
    eye.transform().setPosition({1, 8, -30});
    eye.transform().setEulerAngles({12, -20, 0});
    camera.setViewport({0.5f, 0, 0.5f, 1});
    const Vec3 points[] = {{0, 0, 0}, {-6, 2, 5}, {9, 0, 20}};
    for (Vec3 p : points) {
        // The way back needs the z of the way out, since a flat position alone fits a whole ray of
        // world points.
        expectNear(camera.viewportToWorldPoint(camera.worldToViewportPoint(p, screen), screen), p, 1e-3f);
        Vec3 s = camera.worldToScreenPoint(p, screen);
        expectNear(camera.screenToWorldPoint(s, screen), p, 1e-3f);
    }
    // The viewport covers x from 400 to 800, so a point straight ahead lands at 400 + 200 = 600.
    Vec3 centre = camera.worldToScreenPoint(eye.transform().position() + eye.transform().forward() * 5, screen);
    EXPECT_NEAR(centre.x, 600, 1e-2f) << "the middle of the right half of the screen";
    EXPECT_NEAR(centre.y, 300, 1e-2f);
}

// The renderer relies on this to cull with glFrontFace(GL_CW).
TEST_F(CameraTest, FacesTurnedToTheCameraWindClockwiseOnScreen) {
    eye.transform().setPosition({2, 3, -6});
    eye.transform().lookAt({0, 0, 0});
    auto box = MeshFactory::box({1, 1, 1});
    const auto& v = box->vertices();
    const auto& t = box->triangles();
    int facing = 0;
    for (std::size_t i = 0; i < t.size(); i += 3) {
        Vec3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        Vec3 normal = Vec3::cross(b - a, c - a);
        // The normal follows from the order of the corners, so this tells whether the camera is on
        // the triangle's outer side.
        bool towardCamera = Vec3::dot(normal, eye.transform().position() - a) > 0;
        Vec3 sa = camera.worldToScreenPoint(a, screen), sb = camera.worldToScreenPoint(b, screen),
             sc = camera.worldToScreenPoint(c, screen);
        // Twice the triangle's area on screen. With y pointing up, a negative value means the
        // corners run clockwise.
        float signedArea = (sb.x - sa.x) * (sc.y - sa.y) - (sb.y - sa.y) * (sc.x - sa.x);
        EXPECT_EQ(signedArea < 0, towardCamera) << "triangle " << i / 3;
        facing += towardCamera;
    }
    // From (2, 3, -6) the camera sees the +x, +y and -z faces.
    EXPECT_EQ(facing, 6) << "three faces of the box are seen, two triangles each";
}

TEST_F(CameraTest, BadSettingsAreLoggedAndTheOldOnesKept) {
    LogCapture log;
    camera.setFieldOfView(0);
    camera.setFieldOfView(180);
    camera.setFieldOfView(std::nanf(""));
    // Both ends, 0 and 180, are refused, and the default of 60 stays.
    EXPECT_EQ(camera.fieldOfView(), 60);
    camera.setClipPlanes(0, 100);
    // The pair is refused as a whole: a near plane of 5 would be fine alone, but it lies beyond
    // the far plane of 2.
    camera.setClipPlanes(5, 2);
    EXPECT_EQ(camera.nearClip(), 0.3f);
    EXPECT_EQ(camera.farClip(), 1000);
    // 0.5 + 0.6 = 1.1 runs past the right edge; the next rectangle has no width.
    camera.setViewport({0.5f, 0, 0.6f, 1});
    camera.setViewport({0, 0, 0, 1});
    EXPECT_EQ(camera.viewport(), Rect(0, 0, 1, 1));
    EXPECT_EQ(log.lines().size(), 7u);
    EXPECT_TRUE(log.said("Main Camera"));
    camera.setFieldOfView(25);
    EXPECT_EQ(camera.fieldOfView(), 25);
}

TEST_F(CameraTest, AScreenWithNoAreaDoesNotDivideByZero) {
    // A plain 0 / 0 would give NaN and spread into the projected point, so the aspect falls back
    // to 1.
    EXPECT_EQ(camera.aspect({0, 0}), 1);
    Vec3 v = camera.worldToViewportPoint({0, 0, 5}, {0, 0});
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
}
