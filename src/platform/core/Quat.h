#pragma once

#include "platform/core/Vec3.h"

#include <cmath>

namespace platform {

// A rotation as a unit quaternion. Euler angles are degrees applied z first, then x,
// then y (R = Ry * Rx * Rz), so yaw 90 faces +x and a positive x angle tilts the
// forward direction downward.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat identity() { return {0, 0, 0, 1}; }
    static Quat euler(float xDeg, float yDeg, float zDeg);
    static Quat euler(Vec3 deg) { return euler(deg.x, deg.y, deg.z); }
    static Quat angleAxis(float deg, Vec3 axis);
    // The rotation whose forward is dir and whose up leans toward up; identity for a zero dir.
    static Quat lookRotation(Vec3 dir, Vec3 up = Vec3::up());
    // The shortest rotation that turns direction from onto direction to.
    static Quat fromToRotation(Vec3 from, Vec3 to);
    // Spherical interpolation along the shorter arc, t clamped to [0, 1].
    static Quat slerp(Quat a, Quat b, float t);
    // Turns a toward b by at most maxDeg degrees.
    static Quat rotateTowards(Quat a, Quat b, float maxDeg);
    // Angle in degrees between two rotations.
    static float angle(Quat a, Quat b);
    static constexpr float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    // Euler angles in degrees, each in [0, 360).
    Vec3 eulerAngles() const;
    // Inline: every posed part and every turn of a player normalizes, many times a frame.
    Quat normalized() const {
        const float m = std::sqrt(x * x + y * y + z * z + w * w);
        if (m < 1e-12f) return identity();
        return {x / m, y / m, z / m, w / m};
    }
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }

    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y,
                w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w,
                w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vec3 operator*(Vec3 v) const {
        // v' = v + 2w(q x v) + 2 q x (q x v)
        Vec3 q{x, y, z};
        Vec3 t = Vec3::cross(q, v) * 2.0f;
        return v + t * w + Vec3::cross(q, t);
    }
    constexpr bool operator==(const Quat&) const = default;

    Vec3 forward() const { return *this * Vec3::forward(); }
    Vec3 right() const { return *this * Vec3::right(); }
    Vec3 up() const { return *this * Vec3::up(); }
};

// The shorter arc from one rotation to another, worked out once for a clip's keys and then
// followed at many fractions: RotationArc::between(a, b).at(t) is Quat::slerp(a, b, t) to the
// last bit.
struct RotationArc {
    Quat from;
    Quat to;  // b, or -b where that is nearer to a
    bool straight = true;  // so close that slerp blends the two and normalizes
    float angle = 0;  // radians between from and to, where not straight
    float sinAngle = 0;

    static RotationArc between(Quat a, Quat b);
    Quat at(float t) const;
};

}  // namespace platform
