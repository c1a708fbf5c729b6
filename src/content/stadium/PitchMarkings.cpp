#include "content/stadium/PitchMarkings.h"

#include "content/stadium/MeshBuilder.h"
#include "content/stadium/PitchDimensions.h"
#include "platform/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace content {

using platform::Vec3;
using P = PitchDimensions;

namespace {

constexpr float w = P::lineWidth;
// Longest straight piece of a curved line; short enough that the centre circle looks round.
constexpr float maxChord = 0.4f;

class MarkingPainter {
public:
    // A straight line covering the rectangle [minX, maxX] × [minZ, maxZ].
    void strip(float minX, float maxX, float minZ, float maxZ) {
        builder_.rectangle(at(minX, minZ), at(maxX, minZ), at(maxX, maxZ), at(minX, maxZ));
    }
    // A curved line whose outer edge follows the circle of that radius round (cx, cz), from
    // one angle to the other (degrees, 0 along +x, 90 along +z).
    void arc(float cx, float cz, float radius, float fromDeg, float toDeg) {
        const float from = fromDeg * platform::mathf::deg2Rad, span = (toDeg - fromDeg) * platform::mathf::deg2Rad;
        const int pieces = std::max(4, static_cast<int>(std::ceil(std::fabs(span) * radius / maxChord)));
        const std::uint32_t first = static_cast<std::uint32_t>(builder_.vertexCount());
        for (int i = 0; i <= pieces; ++i) {
            const float a = from + span * static_cast<float>(i) / static_cast<float>(pieces);
            for (float r : {radius - w, radius})
                builder_.vertex(at(cx + std::cos(a) * r, cz + std::sin(a) * r), Vec3::up());
        }
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(pieces); ++i) {
            const std::uint32_t inner0 = first + 2 * i, outer0 = inner0 + 1, inner1 = inner0 + 2, outer1 = inner0 + 3;
            builder_.triangleFacing(inner0, outer0, outer1, Vec3::up());
            builder_.triangleFacing(inner0, outer1, inner1, Vec3::up());
        }
    }
    // A filled round mark (the centre and penalty spots).
    void spot(float cx, float cz) {
        constexpr int pieces = 16;
        const std::uint32_t centre = builder_.vertex(at(cx, cz), Vec3::up());
        const std::uint32_t firstRim = static_cast<std::uint32_t>(builder_.vertexCount());
        for (int i = 0; i < pieces; ++i) {
            const float a = 2 * platform::mathf::pi * static_cast<float>(i) / pieces;
            builder_.vertex(at(cx + std::cos(a) * P::spotRadius, cz + std::sin(a) * P::spotRadius), Vec3::up());
        }
        for (std::uint32_t i = 0; i < pieces; ++i)
            builder_.triangleFacing(centre, firstRim + i, firstRim + (i + 1) % pieces, Vec3::up());
    }
    std::shared_ptr<platform::Mesh> finish() const { return builder_.finish("pitch-markings"); }

private:
    static Vec3 at(float x, float z) { return {x, P::markingHeight, z}; }
    MeshBuilder builder_;
};

// The three drawn sides of a box in front of the goal at the end `end` (+1 or −1), lines
// inside the box; its fourth side is the goal line.
void goalBox(MarkingPainter& paint, float end, float depth, float halfWidth) {
    const float goalLine = end * P::halfLength;
    const float front = end * (P::halfLength - depth);
    const float frontInner = front + end * w;
    paint.strip(std::min(front, frontInner), std::max(front, frontInner), -halfWidth, halfWidth);
    const float sideFrom = std::min(front, goalLine - end * w), sideTo = std::max(front, goalLine - end * w);
    paint.strip(sideFrom, sideTo, halfWidth - w, halfWidth);
    paint.strip(sideFrom, sideTo, -halfWidth, -halfWidth + w);
}

// The part of the circle round the penalty spot that lies outside the penalty area.
void penaltyArc(MarkingPainter& paint, float end) {
    const float spotX = end * (P::halfLength - P::penaltySpotDistance);
    const float spotToAreaLine = P::penaltyAreaDepth - P::penaltySpotDistance;
    const float halfAngle = std::acos(spotToAreaLine / P::penaltyArcRadius) * platform::mathf::rad2Deg;
    const float towardCentre = end > 0 ? 180.0f : 0.0f;
    paint.arc(spotX, 0, P::penaltyArcRadius, towardCentre - halfAngle, towardCentre + halfAngle);
}

void end(MarkingPainter& paint, float end) {
    goalBox(paint, end, P::penaltyAreaDepth, P::penaltyAreaHalfWidth);
    goalBox(paint, end, P::goalAreaDepth, P::goalAreaHalfWidth);
    paint.spot(end * (P::halfLength - P::penaltySpotDistance), 0);
    penaltyArc(paint, end);
    for (float side : {-1.0f, 1.0f}) {
        // The quarter circle that opens onto the pitch from the corner.
        const float inward = std::atan2(-side, -end) * platform::mathf::rad2Deg;
        paint.arc(end * P::halfLength, side * P::halfWidth, P::cornerArcRadius, inward - 45, inward + 45);
    }
}

}  // namespace

std::shared_ptr<platform::Mesh> PitchMarkings::mesh() {
    MarkingPainter paint;
    const float L = P::halfLength, W = P::halfWidth;
    paint.strip(-L, L, W - w, W);
    paint.strip(-L, L, -W, -W + w);
    paint.strip(L - w, L, -W, W);
    paint.strip(-L, -L + w, -W, W);
    paint.strip(-w / 2, w / 2, -W + w, W - w);
    paint.arc(0, 0, P::centreCircleRadius, 0, 360);
    paint.spot(0, 0);
    end(paint, 1);
    end(paint, -1);
    return paint.finish();
}

}  // namespace content
