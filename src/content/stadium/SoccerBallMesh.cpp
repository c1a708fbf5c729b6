/*
 * Builds the ball by cutting the corners off an icosahedron and swelling the result. Its corners
 * yield the pentagons and its faces the hexagons, and aroundCentre puts the corners of each panel
 * in ring order. That order matters, because panel joins consecutive corners to the panel's
 * middle; fanTriangle then subdivides each piece and pushes its points onto the sphere.
 */
#include "content/stadium/SoccerBallMesh.h"

#include "content/stadium/MeshBuilder.h"
#include "content/stadium/StadiumTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace content {

using platform::Vec2;
using platform::Vec3;

namespace {

constexpr float goldenRatio = 1.6180339887f;
// Neighbouring corners of an icosahedron with these coordinates lie 2 apart.
constexpr float edgeLength = 2.0f;

std::vector<Vec3> icosahedronCorners() {
    std::vector<Vec3> corners;
    // Four sign pairs times three cyclic placings of (0, a, b) give the twelve corners.
    for (float a : {-1.0f, 1.0f})
        for (float b : {-goldenRatio, goldenRatio}) {
            corners.push_back({0, a, b});
            corners.push_back({a, b, 0});
            corners.push_back({b, 0, a});
        }
    return corners;
}

// The next larger distance between corners is about 3.24, so the tolerance absorbs rounding
// without admitting a false neighbour.
bool neighbours(Vec3 a, Vec3 b) { return std::fabs(Vec3::distance(a, b) - edgeLength) < 1e-3f; }

// Corners of a flat polygon sorted round its centre, as seen from outside.
std::vector<Vec3> aroundCentre(std::vector<Vec3> corners) {
    Vec3 centre;
    for (Vec3 c : corners) centre += c;
    centre /= static_cast<float>(corners.size());
    const Vec3 axis = centre.normalized();
    const Vec3 reference = (corners.front() - centre).normalized();
    // axis, reference and side stand at right angles, so the two dot products in angleOf are a
    // corner's flat coordinates within the panel. The corner list must not be empty.
    const Vec3 side = Vec3::cross(axis, reference);
    auto angleOf = [&](Vec3 c) {
        const Vec3 d = c - centre;
        return std::atan2(Vec3::dot(d, side), Vec3::dot(d, reference));
    };
    std::sort(corners.begin(), corners.end(), [&](Vec3 a, Vec3 b) { return angleOf(a) < angleOf(b); });
    return corners;
}

// The truncation cuts each icosahedron edge in three: a panel corner lies a third of the
// way along an edge.
Vec3 third(Vec3 from, Vec3 to) { return from + (to - from) / 3.0f; }

std::vector<std::vector<Vec3>> pentagons(const std::vector<Vec3>& ico) {
    std::vector<std::vector<Vec3>> out;
    for (Vec3 corner : ico) {
        std::vector<Vec3> panel;
        // Each icosahedron corner has five neighbours, so five cut points surround it.
        for (Vec3 other : ico)
            if (neighbours(corner, other)) panel.push_back(third(corner, other));
        out.push_back(aroundCentre(panel));
    }
    return out;
}

std::vector<std::vector<Vec3>> hexagons(const std::vector<Vec3>& ico) {
    std::vector<std::vector<Vec3>> out;
    // Keeping i < j < k meets each trio once, so no hexagon is built twice.
    for (std::size_t i = 0; i < ico.size(); ++i)
        for (std::size_t j = i + 1; j < ico.size(); ++j)
            for (std::size_t k = j + 1; k < ico.size(); ++k) {
                if (!neighbours(ico[i], ico[j]) || !neighbours(ico[j], ico[k]) || !neighbours(ico[i], ico[k])) continue;
                const std::array<Vec3, 3> face{ico[i], ico[j], ico[k]};
                std::vector<Vec3> panel;
                for (int e = 0; e < 3; ++e) {
                    // Each edge gives two points, one third and two thirds along it, so a face
                    // gives six.
                    panel.push_back(third(face[e], face[(e + 1) % 3]));
                    panel.push_back(third(face[(e + 1) % 3], face[e]));
                }
                out.push_back(aroundCentre(panel));
            }
    return out;
}

// One fan triangle (centre, a, b) of a panel, cut finer and pushed out onto the sphere.
void fanTriangle(MeshBuilder& ball, float radius, Vec3 centre, Vec3 a, Vec3 b, Vec2 uv) {
    constexpr int n = SoccerBallMesh::subdivisions;
    std::vector<std::uint32_t> index((n + 1) * (n + 2) / 2);
    // Row i starts after i * (i + 1) / 2 earlier points, so slot(2, 1) is 3 + 1 = 4; with n = 3
    // the grid holds 10 points.
    auto slot = [](int i, int j) { return static_cast<std::size_t>(i * (i + 1) / 2 + j); };
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= i; ++j) {
            // u + v equals i / n, so row 0 is the panel centre and row n the outer edge from a to
            // b.
            const float u = static_cast<float>(i - j) / n, v = static_cast<float>(j) / n;
            const Vec3 direction = (centre + (a - centre) * u + (b - centre) * v).normalized();
            index[slot(i, j)] = ball.vertex(direction * radius, direction, uv);
        }
    const Vec3 outward = centre.normalized();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= i; ++j) {
            ball.triangleFacing(index[slot(i, j)], index[slot(i + 1, j)], index[slot(i + 1, j + 1)], outward);
            // Row i has i + 1 triangles pointing one way and i filling the gaps: 1 + 3 + 5 = 9 for
            // n = 3.
            if (j < i) ball.triangleFacing(index[slot(i, j)], index[slot(i + 1, j + 1)], index[slot(i, j + 1)], outward);
        }
}

void panel(MeshBuilder& ball, float radius, const std::vector<Vec3>& corners, Vec2 uv) {
    Vec3 centre;
    for (Vec3 c : corners) centre += c;
    centre /= static_cast<float>(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i)
        fanTriangle(ball, radius, centre, corners[i], corners[(i + 1) % corners.size()], uv);
}

}  // namespace

// The pentagons give 60 fan triangles and the hexagons 120; at nine pieces each that makes 1620
// triangles.
std::shared_ptr<platform::Mesh> SoccerBallMesh::make(float radius) {
    const std::vector<Vec3> ico = icosahedronCorners();
    MeshBuilder ball;
    for (const auto& corners : pentagons(ico)) panel(ball, radius, corners, StadiumTextures::darkPanelUv);
    for (const auto& corners : hexagons(ico)) panel(ball, radius, corners, StadiumTextures::whitePanelUv);
    return ball.finish("stadium/ball");
}

}  // namespace content
