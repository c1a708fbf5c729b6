#pragma once

#include "platform/core/Vec3.h"
#include "platform/render/Mesh.h"

#include <memory>

namespace content {

enum class NetPanel { Back, Roof, Left, Right };

// The four panels of a goal net in the goal's own frame (see GoalFrame), each a fine grid of
// vertices so that the net can bulge round the ball. Every normal points into the goal, the
// side the ball comes from: the bulge only pulls vertices toward a body on that side.
class GoalNetShape {
public:
    // A new mesh on every call: each panel of each goal bulges on its own.
    static std::shared_ptr<platform::Mesh> panel(NetPanel which);
    // A point inside the goal, behind the line: what "into the goal" means.
    static platform::Vec3 interior();
    // Cord spacing of the net picture.
    static constexpr float meshSize = 0.15f;
};

}  // namespace content
