/*
 * Float vector arithmetic in two components, usable in constant expressions except where a square
 * root is taken.
 */
#pragma once

#include <cmath>

namespace platform {

// A screen position or a stick deflection.
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison with no tolerance, so values that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vec2 normalized() const {
        float m = magnitude();
        // A length of 1e-5 or less gives zero instead of dividing by almost nothing: (3, 4)
        // becomes (0.6, 0.8), while (0, 0) stays zero.
        return m > 1e-5f ? *this / m : Vec2{};
    }
    static float distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
};

}  // namespace platform
