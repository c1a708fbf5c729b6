/*
 * Stateless float helpers for limits, steps and angles in degrees. The angle functions build on
 * one another, deltaAngle reading its turn from wrapDegrees.
 */
#pragma once

#include <cmath>

namespace platform::mathf {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float deg2Rad = pi / 180.0f;
inline constexpr float rad2Deg = 180.0f / pi;

constexpr float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline float moveTowards(float a, float b, float maxStep) {
    return std::fabs(b - a) <= maxStep ? b : a + (b > a ? maxStep : -maxStep);
}
// An angle in degrees brought into [0, 360).
inline float wrapDegrees(float deg) {
    float w = std::fmod(deg, 360.0f);
    if (w < 0) w += 360.0f;
    // A tiny negative remainder such as -1e-6 plus 360 rounds to exactly 360 in float, which lies
    // outside the range, so it becomes 0.
    return w >= 360.0f ? 0.0f : w;
}
// The shortest signed turn from a to b, in (-180, 180].
inline float deltaAngle(float a, float b) {
    float d = wrapDegrees(b - a);
    // From 10 to 350 the wrapped difference is 340, returned as -20.
    return d > 180.0f ? d - 360.0f : d;
}
inline bool approximately(float a, float b, float eps = 1e-5f) { return std::fabs(a - b) <= eps; }

}  // namespace platform::mathf
