#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

namespace content {

// What a Canvas fills a shape with: one colour, or a linear gradient from one colour at a
// start point to another at an end point (clamped beyond both). A Color converts to a Paint,
// so a solid fill reads canvas.fillCircle(c, r, colour).
struct Paint {
    platform::Color from;
    platform::Color to;
    platform::Vec2 start;
    platform::Vec2 end;

    constexpr Paint(platform::Color c) : from(c), to(c) {}
    static constexpr Paint linear(platform::Vec2 start, platform::Color from, platform::Vec2 end, platform::Color to) {
        Paint p(from);
        p.to = to;
        p.start = start;
        p.end = end;
        return p;
    }

    constexpr bool isSolid() const { return start == end; }
    constexpr platform::Color at(platform::Vec2 p) const {
        if (isSolid()) return from;
        platform::Vec2 axis = end - start;
        platform::Vec2 rel = p - start;
        float t = (rel.x * axis.x + rel.y * axis.y) / axis.sqrMagnitude();
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
};

}  // namespace content
