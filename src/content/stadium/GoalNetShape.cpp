/*
 * Turns each net panel into a grid of vertices spread evenly between four corners taken from
 * GoalFrame. The direction into the goal is settled first, because it serves both as the normal of
 * every vertex and as the side the triangles are wound to face.
 */
#include "content/stadium/GoalNetShape.h"

#include "content/stadium/GoalFrame.h"
#include "content/stadium/MeshBuilder.h"

#include <vector>

namespace content {

using platform::Vec2;
using platform::Vec3;
using G = GoalFrame;

namespace {

// A panel spanned by four corners: bottom (p00 → p10) along the first axis, up to the top
// edge (p01 → p11); columns × rows vertices.
struct PanelCorners {
    Vec3 p00, p10, p01, p11;
    int columns, rows;
};

PanelCorners cornersOf(NetPanel which) {
    const float x = G::netHalfWidth, y = G::netHeight, top = G::netDepthAtTop, ground = G::netDepthAtGround;
    switch (which) {
        case NetPanel::Back: return {{-x, 0, ground}, {x, 0, ground}, {-x, y, top}, {x, y, top}, 21, 10};
        case NetPanel::Roof: return {{-x, y, 0}, {x, y, 0}, {-x, y, top}, {x, y, top}, 21, 6};
        case NetPanel::Left: return {{-x, 0, 0}, {-x, 0, ground}, {-x, y, 0}, {-x, y, top}, 8, 10};
        case NetPanel::Right: return {{x, 0, 0}, {x, 0, ground}, {x, y, 0}, {x, y, top}, 8, 10};
    }
    return {};
}

const char* nameOf(NetPanel which) {
    switch (which) {
        case NetPanel::Back: return "goal-net-back";
        case NetPanel::Roof: return "goal-net-roof";
        case NetPanel::Left: return "goal-net-left";
        case NetPanel::Right: return "goal-net-right";
    }
    return "goal-net";
}

// Goes along the bottom and top edges by s, then between those two points by t, which also fits
// the side panels, whose top edge is shorter than the bottom one.
Vec3 bilinear(const PanelCorners& c, float s, float t) {
    return Vec3::lerpUnclamped(Vec3::lerpUnclamped(c.p00, c.p10, s), Vec3::lerpUnclamped(c.p01, c.p11, s), t);
}

}  // namespace

Vec3 GoalNetShape::interior() { return {0, G::mouthHeight / 2, G::netDepthAtTop / 2}; }

std::shared_ptr<platform::Mesh> GoalNetShape::panel(NetPanel which) {
    const PanelCorners c = cornersOf(which);
    Vec3 inward = Vec3::cross(c.p10 - c.p00, c.p01 - c.p00).normalized();
    const Vec3 middle = bilinear(c, 0.5f, 0.5f);
    // The corner order alone does not give the inward side. For Left the cross product points to
    // -x, away from the interior, and is flipped; for Right it also points to -x, which is already
    // inward, and stays.
    if (Vec3::dot(inward, interior() - middle) < 0) inward = -inward;
    // Uvs count cords: the roof is 7.44 wide and 1.2 deep, giving 49.6 by 8. The first edge in
    // each direction sets the count for the whole panel.
    const Vec2 cords{Vec3::distance(c.p00, c.p10) / meshSize, Vec3::distance(c.p00, c.p01) / meshSize};

    MeshBuilder net;
    for (int row = 0; row < c.rows; ++row)
        for (int column = 0; column < c.columns; ++column) {
            const float s = static_cast<float>(column) / static_cast<float>(c.columns - 1);
            const float t = static_cast<float>(row) / static_cast<float>(c.rows - 1);
            net.vertex(bilinear(c, s, t), inward, {s * cords.x, t * cords.y});
        }
    // Matches the order in which the loop above added the vertices, row by row from index 0.
    auto at = [&](int column, int row) { return static_cast<std::uint32_t>(row * c.columns + column); };
    for (int row = 0; row + 1 < c.rows; ++row)
        for (int column = 0; column + 1 < c.columns; ++column) {
            net.triangleFacing(at(column, row), at(column + 1, row), at(column + 1, row + 1), inward);
            net.triangleFacing(at(column, row), at(column + 1, row + 1), at(column, row + 1), inward);
        }
    return net.finish(nameOf(which));
}

}  // namespace content
