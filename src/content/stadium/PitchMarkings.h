#pragma once

#include "platform/render/Mesh.h"

#include <memory>

namespace content {

// Every white line of the pitch as one flat mesh lying just above the grass: touch and goal
// lines, the halfway line, the centre circle and spot, both penalty and goal areas, the
// penalty spots and arcs and the four corner arcs. Geometry rather than paint in the grass
// texture, so the lines stay sharp at any camera distance. Faces up, inside the pitch.
class PitchMarkings {
public:
    static std::shared_ptr<platform::Mesh> mesh();
};

}  // namespace content
