#pragma once

#include "content/models/Skeleton.h"

namespace content {

// The joints of a crowd figure, in the skeleton's order: few, because the stands hold
// hundreds of them.
enum class SpectatorJoint {
    Body,
    Head,
    LeftArm,
    RightArm,
};

// A standing spectator about 1.6 tall, feet at y = 0 of its root, facing +z (toward the
// pitch when the stands turn it so). The legs hang from the body, which pivots at the hips,
// so a clip can make the whole figure hop or sway.
class SpectatorSkeleton {
public:
    static const Skeleton& get();
    static constexpr int index(SpectatorJoint joint) { return static_cast<int>(joint); }

    static constexpr float hipHeight = 0.8f;
    static constexpr float bodyLength = 0.55f;
    static constexpr float shoulderHeight = 0.5f;  // above the hips
    static constexpr float shoulderHalfWidth = 0.23f;
    static constexpr float armLength = 0.55f;
    static constexpr float footHalfSpacing = 0.07f;
};

}  // namespace content
