#pragma once

#include "platform/core/Engine.h"

#include <vector>

namespace content {

// The four walls that close the pitch in, at the foot of the stands, each an object named
// "BallStopWall" whose box mesh is exactly the wall: the goals' scripts stop the ball
// against them. Together they leave no gap at the corners.
class PerimeterWallBuilder {
public:
    static std::vector<platform::GameObject*> build(platform::Engine& engine, platform::Transform* parent);
};

}  // namespace content
