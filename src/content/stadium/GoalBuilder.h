#pragma once

#include "content/stadium/GoalParts.h"
#include "platform/core/Engine.h"

namespace content {

// A goal standing on a goal line: round white posts and crossbar, thin bars that hold the
// net out behind, and the four net panels, each its own object with its own mesh
// ("GoalNetBack", "GoalNetRoof", "GoalNetLeft", "GoalNetRight"; left and right as seen from
// the pitch). The goal's own forward points out of the pitch, into its net.
class GoalBuilder {
public:
    // end +1: the computer's goal at x = +55 ("OpponentGoal"); −1: the human's at x = −55
    // ("PlayerGoal").
    static GoalParts build(platform::Engine& engine, platform::Transform* parent, int end);
};

}  // namespace content
