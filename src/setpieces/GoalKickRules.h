#pragma once

#include "platform/core/Vec3.h"

namespace game {

// What tells the two goal kicks apart.
struct GoalKickRules {
    // Where every goal kick of the side is taken from, whichever side the ball went out.
    platform::Vec3 spot;
    // +1 for the goal at +x, -1 for the goal at -x: the keeper starts this side of the spot.
    float goalSide;
    // The keeper's facing while it kicks: toward the other half.
    float facingYaw;
    // At this share of the kick clip the keeper takes over again.
    float handBackMark;
};

}  // namespace game
