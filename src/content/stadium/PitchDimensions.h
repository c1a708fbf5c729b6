#pragma once

namespace content {

// The pitch in scene units (metres), in the pitch frame: x along the pitch, goal lines at
// x = ±halfLength (the human's goal at −x), touch lines at z = ±halfWidth, y up. A line
// belongs to the area it bounds, so every boundary line is drawn inside its measurement.
struct PitchDimensions {
    static constexpr float halfLength = 55.0f;
    static constexpr float halfWidth = 37.5f;
    // Where the corner triggers put the ball, just inside the touch lines.
    static constexpr float cornerSpotZ = 37.3f;
    // Wider than the laws' 12 cm so the lines still read on a phone from the TV camera.
    static constexpr float lineWidth = 0.2f;
    // Lifted off the grass far enough that the depth buffer never lets the grass through.
    static constexpr float markingHeight = 0.01f;

    static constexpr float centreCircleRadius = 9.15f;
    static constexpr float spotRadius = 0.2f;
    static constexpr float penaltyAreaDepth = 16.5f;
    static constexpr float penaltyAreaHalfWidth = 40.3f / 2;
    static constexpr float goalAreaDepth = 5.5f;
    static constexpr float goalAreaHalfWidth = 18.3f / 2;
    static constexpr float penaltySpotDistance = 11.0f;
    static constexpr float penaltyArcRadius = 9.15f;
    static constexpr float cornerArcRadius = 1.0f;

    // Grass beyond the lines, up to the walls around the pitch.
    static constexpr float runOffBehindGoals = 6.0f;
    static constexpr float runOffAlongTouchLines = 5.5f;
    static constexpr float grassHalfLength = halfLength + runOffBehindGoals;
    static constexpr float grassHalfWidth = halfWidth + runOffAlongTouchLines;
};

}  // namespace content
