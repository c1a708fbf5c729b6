#pragma once

#include "platform/render/Mesh.h"

#include <memory>

namespace content {

// The classic ball: the twelve pentagons and twenty hexagons of a truncated icosahedron,
// blown up onto a sphere. Each panel is a fan of small triangles whose vertices lie on the
// sphere with its normals, so the ball shades round while its panels keep straight seams.
// Pentagons sample the dark texel, hexagons the white one (StadiumTextures::ballPanels).
class SoccerBallMesh {
public:
    static std::shared_ptr<platform::Mesh> make(float radius);
    // Each fan triangle of a panel is cut into subdivisions² triangles.
    static constexpr int subdivisions = 3;
};

}  // namespace content
