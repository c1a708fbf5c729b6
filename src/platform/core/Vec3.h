/*
 * Small value type for vector arithmetic on three floats, passed by value, with no state beyond
 * its components. The length-based helpers build on magnitude and carry their own guards against
 * dividing by zero, while the plain operators have none. Interpolation, stepping and clamping
 * return new vectors and leave their inputs alone.
 */
#pragma once

#include <cmath>

namespace platform {

// A point or direction in the pitch's left-handed frame: +x right, +y up, +z forward.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // The divisor is a copy, so v /= v.x divides all three components by the original x. Zero is
    // not checked here.
    constexpr Vec3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    // Exact comparison by component, with no tolerance: results that differ by rounding are
    // unequal.
    constexpr bool operator==(const Vec3&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // A vector too short to have a direction normalises to zero rather than to NaN.
    Vec3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }

    static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: right cross up gives (0, 0, 1), which is forward, and swapping the two
    // negates it.
    static constexpr Vec3 cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
    static constexpr Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static Vec3 lerp(Vec3 a, Vec3 b, float t) {
        return lerpUnclamped(a, b, t < 0 ? 0 : (t > 1 ? 1 : t));
    }
    // Moves from a toward b by at most maxStep, never overshooting b.
    static Vec3 moveTowards(Vec3 a, Vec3 b, float maxStep) {
        Vec3 d = b - a;
        float m = d.magnitude();
        // Returning b itself makes arrival exact, so a later == against the target holds. The
        // second test keeps a zero distance out of the division when maxStep is negative.
        if (m <= maxStep || m < 1e-9f) return b;
        return a + d / m * maxStep;
    }
    // Unsigned angle between two directions, in degrees.
    static float angle(Vec3 a, Vec3 b) {
        float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        if (denom < 1e-15f) return 0;
        float c = dot(a, b) / denom;
        // Rounding can push the cosine of parallel vectors just past 1, where acos would return
        // NaN.
        c = c < -1 ? -1 : (c > 1 ? 1 : c);
        return std::acos(c) * 57.29577951308232f;
    }
    static Vec3 clampMagnitude(Vec3 v, float maxLength) {
        float m = v.magnitude();
        // With v = (3, 4, 0) and maxLength 2.5, m is 5 and the factor 0.5, giving (1.5, 2, 0).
        return m > maxLength && m > 0 ? v * (maxLength / m) : v;
    }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

}  // namespace platform
