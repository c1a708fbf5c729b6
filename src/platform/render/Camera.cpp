/*
 * Registers the camera with the engine's RenderWorld while it is attached, and turns its
 * transform, field of view, clip planes and viewport into matrices and point conversions. The
 * camera looks along its own +z, so view depth is plain z. Setters refuse unusable values with a
 * warning, which keeps the divisions in the projection valid.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/render/RenderWorld.h"

#include <cmath>

namespace platform {

namespace {
// Keeps a point on the camera's own plane from dividing by zero.
float awayFromZero(float z) {
    constexpr float tiny = 1e-6f;
    // The sign is kept, so a point just behind the camera stays behind it.
    return std::fabs(z) < tiny ? std::copysign(tiny, z) : z;
}
}  // namespace

void Camera::onAttach() { RenderWorld::of(engine()).add(*this); }

void Camera::onDetach() { RenderWorld::of(engine()).remove(*this); }

void Camera::setFieldOfView(float degrees) {
    // NaN fails both comparisons and is refused as well.
    if (degrees > 0 && degrees < 180) {
        fieldOfView_ = degrees;
        return;
    }
    Log::warning("camera '" + gameObject().name() + "': field of view " + std::to_string(degrees) +
                 " is outside (0, 180) degrees; keeping " + std::to_string(fieldOfView_));
}

void Camera::setClipPlanes(float nearDistance, float farDistance) {
    if (nearDistance > 0 && farDistance > nearDistance && std::isfinite(farDistance)) {
        near_ = nearDistance;
        far_ = farDistance;
        return;
    }
    Log::warning("camera '" + gameObject().name() + "': clip planes " + std::to_string(nearDistance) + ", " +
                 std::to_string(farDistance) + " need 0 < near < far; keeping " + std::to_string(near_) + ", " +
                 std::to_string(far_));
}

void Camera::setViewport(Rect r) {
    // The viewport is in fractions of the screen, so (0, 0, 1, 1) just fits.
    bool inside = r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.xMax() <= 1 && r.yMax() <= 1;
    if (inside) {
        viewport_ = r;
        return;
    }
    Log::warning("camera '" + gameObject().name() + "': viewport (" + std::to_string(r.x) + ", " +
                 std::to_string(r.y) + ", " + std::to_string(r.width) + ", " + std::to_string(r.height) +
                 ") is not inside the screen; viewport kept");
}

Rect Camera::pixelRect(Vec2 screen) const {
    return {viewport_.x * screen.x, viewport_.y * screen.y, viewport_.width * screen.x, viewport_.height * screen.y};
}

float Camera::aspect(Vec2 screen) const {
    Rect px = pixelRect(screen);
    // An empty screen gives 1, so that nothing divides by a zero aspect.
    return px.width > 0 && px.height > 0 ? px.width / px.height : 1.0f;
}

// The angle is the vertical one: 90 degrees gives 1, and a narrower view gives more.
float Camera::focalLength() const { return 1.0f / std::tan(fieldOfView_ * mathf::deg2Rad / 2); }

Mat4 Camera::viewMatrix() const {
    Quat toView = transform().rotation().inverse();
    // Undoes the camera's placement: the position is negated and turned into view axes, since trs
    // rotates before it moves.
    return Mat4::trs(toView * -transform().position(), toView, Vec3::one());
}

Mat4 Camera::projectionMatrix(float aspect) const {
    const float f = focalLength();
    Mat4 p;
    p.at(0, 0) = f / aspect;
    p.at(1, 1) = f;
    // Depth runs from -1 at the near plane to 1 at the far one after the division by w, which is
    // view z. With near 1 and far 3 the terms are 2 and -3: z = 1 gives -1, and z = 3 gives (6 -
    // 3) / 3 = 1.
    p.at(2, 2) = (far_ + near_) / (far_ - near_);
    p.at(2, 3) = -2 * far_ * near_ / (far_ - near_);
    p.at(3, 2) = 1;
    p.at(3, 3) = 0;
    return p;
}

Vec3 Camera::worldToViewportPoint(Vec3 world, Vec2 screen) const {
    Vec3 v = transform().rotation().inverse() * (world - transform().position());
    const float f = focalLength();
    const float w = awayFromZero(v.z);
    // With 90 degrees and aspect 2, the view point (2, 1, 2) lands at (0.75, 0.75). The third
    // value stays the unaltered view depth, negative behind the camera.
    return {(v.x * f / aspect(screen) / w + 1) / 2, (v.y * f / w + 1) / 2, v.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world, Vec2 screen) const {
    return viewportToScreen(worldToViewportPoint(world, screen), screen);
}

Vec3 Camera::viewportToWorldPoint(Vec3 p, Vec2 screen) const {
    const float f = focalLength();
    // Reverses worldToViewportPoint, with p.z as the depth along the view: (0.75, 0.75, 2) gives
    // (2, 1, 2) again. At depth 0 every point falls on the camera itself.
    Vec3 v{(2 * p.x - 1) * p.z * aspect(screen) / f, (2 * p.y - 1) * p.z / f, p.z};
    return transform().position() + transform().rotation() * v;
}

Vec3 Camera::screenToWorldPoint(Vec3 p, Vec2 screen) const {
    Rect px = pixelRect(screen);
    // A viewport without pixels has no position to divide out, so its middle is used.
    Vec3 viewport{px.width > 0 ? (p.x - px.x) / px.width : 0.5f, px.height > 0 ? (p.y - px.y) / px.height : 0.5f,
                  p.z};
    return viewportToWorldPoint(viewport, screen);
}

Vec3 Camera::viewportToScreen(Vec3 p, Vec2 screen) const {
    Rect px = pixelRect(screen);
    return {px.x + p.x * px.width, px.y + p.y * px.height, p.z};
}

}  // namespace platform
