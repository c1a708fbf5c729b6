#pragma once

namespace content {

// A goal's measurements in its own frame: origin at the middle of its goal line on the
// ground, x along the line (to the right as seen from the pitch), y up, z behind the line
// into the net. The mouth is measured between the inner faces of the posts and up to the
// underside of the crossbar.
struct GoalFrame {
    static constexpr float mouthHalfWidth = 7.32f / 2;
    static constexpr float mouthHeight = 2.44f;
    static constexpr float postRadius = 0.06f;
    // The net hangs from the middle of the posts and the crossbar.
    static constexpr float netHalfWidth = mouthHalfWidth + postRadius;
    static constexpr float netHeight = mouthHeight + postRadius;
    // The roof runs back this far; the back slopes from there down to the ground further out.
    static constexpr float netDepthAtTop = 1.2f;
    static constexpr float netDepthAtGround = 2.0f;
};

}  // namespace content
