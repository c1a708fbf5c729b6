/*
 * A small colour value, opaque white by default, that can be built in constant expressions and
 * multiplied by another colour or a number.
 */
#pragma once

#include <cstdint>

namespace platform {

// A linear colour with alpha, each channel in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // Dividing by 255 maps the full byte range onto 0..1: 51 becomes 0.2.
    static constexpr Color fromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is left alone, so halving opaque white gives an opaque mid grey.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace platform
