#include "platform/core/Quat.h"

#include "platform/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

Quat fromBasis(Vec3 r, Vec3 u, Vec3 f) {
    // Columns of the rotation matrix are right, up and forward.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Vec3 anyPerpendicular(Vec3 v) {
    Vec3 p = Vec3::cross(v, Vec3::right());
    if (p.sqrMagnitude() < 1e-6f) p = Vec3::cross(v, Vec3::up());
    return p.normalized();
}

}  // namespace

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
    return angleAxis(yDeg, Vec3::up()) * angleAxis(xDeg, Vec3::right()) * angleAxis(zDeg, Vec3::forward());
}

Quat Quat::angleAxis(float deg, Vec3 axis) {
    Vec3 a = axis.normalized();
    float half = deg * mathf::deg2Rad * 0.5f;
    float s = std::sin(half);
    return {a.x * s, a.y * s, a.z * s, std::cos(half)};
}

Quat Quat::lookRotation(Vec3 dir, Vec3 up) {
    Vec3 f = dir.normalized();
    if (f.sqrMagnitude() == 0) return identity();
    Vec3 r = Vec3::cross(up, f);
    if (r.sqrMagnitude() < 1e-10f) {
        // Looking straight along up: any right will do, keep it stable.
        r = anyPerpendicular(f);
    }
    r = r.normalized();
    Vec3 u = Vec3::cross(f, r);
    return fromBasis(r, u, f);
}

Quat Quat::fromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = from.normalized(), b = to.normalized();
    float d = Vec3::dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    if (d <= -1.0f + 1e-6f) return angleAxis(180, anyPerpendicular(a));
    Vec3 c = Vec3::cross(a, b);
    return Quat{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quat Quat::slerp(Quat a, Quat b, float t) { return RotationArc::between(a, b).at(t); }

RotationArc RotationArc::between(Quat a, Quat b) {
    float d = Quat::dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f) return {a, b};
    const float theta = std::acos(d);
    return {a, b, false, theta, std::sin(theta)};
}

Quat RotationArc::at(float t) const {
    t = mathf::clamp01(t);
    const Quat& a = from;
    const Quat& b = to;
    if (straight) {
        Quat q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return q.normalized();
    }
    float wa = std::sin((1 - t) * angle) / sinAngle;
    float wb = std::sin(t * angle) / sinAngle;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

float Quat::angle(Quat a, Quat b) {
    float d = std::min(std::fabs(dot(a.normalized(), b.normalized())), 1.0f);
    return 2.0f * std::acos(d) * mathf::rad2Deg;
}

Quat Quat::rotateTowards(Quat a, Quat b, float maxDeg) {
    float total = angle(a, b);
    if (total < 1e-4f) return b;
    return slerp(a, b, std::min(1.0f, maxDeg / total));
}

Vec3 Quat::eulerAngles() const {
    // In double: near straight up or down yaw and roll are read from small matrix elements,
    // where float's rounding alone would turn the rotation by a visible amount.
    const double x = this->x, y = this->y, z = this->z, w = this->w;
    const double n = x * x + y * y + z * z + w * w;
    if (n < 1e-24) return {};
    const double s = 2 / n;
    // Matrix elements of R = Ry * Rx * Rz that the angles are read from.
    const double m02 = s * (x * z + w * y), m12 = s * (y * z - w * x), m22 = 1 - s * (x * x + y * y);
    const double m10 = s * (x * y + w * z), m11 = 1 - s * (x * x + z * z);
    const double m00 = 1 - s * (y * y + z * z), m20 = s * (x * z - w * y);
    // The cosine of x from its two matrix elements, not asin of the sine, which loses most
    // of its digits there.
    const double cosX = std::hypot(m02, m22);
    const double ex = std::atan2(-m12, cosX);
    double ey, ez;
    if (cosX > 1e-9) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking exactly up or down: y and z turn about the same axis, so put it all in y.
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    auto degrees = [](double radians) { return mathf::wrapDegrees(static_cast<float>(radians * mathf::rad2Deg)); };
    return {degrees(ex), degrees(ey), degrees(ez)};
}

}  // namespace platform
