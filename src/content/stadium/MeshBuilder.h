#pragma once

#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/render/Mesh.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace content {

// Gathers vertices and triangles for one mesh of the stage. Corners are named as seen from
// a face's front, and a front face winds clockwise as seen from there (see platform::Mesh).
class MeshBuilder {
public:
    std::uint32_t vertex(platform::Vec3 position, platform::Vec3 normal, platform::Vec2 uv = {});
    // a, b, c already clockwise as seen from the front.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Winds a, b, c so that the front faces along `front`, whatever order they come in.
    void triangleFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c, platform::Vec3 front);
    void quad(std::uint32_t bottomLeft, std::uint32_t bottomRight, std::uint32_t topRight, std::uint32_t topLeft);
    // A flat four-cornered face with its own vertices; uvs run from uvMin at the bottom-left
    // corner to uvMax at the top-right one.
    void rectangle(platform::Vec3 bottomLeft, platform::Vec3 bottomRight, platform::Vec3 topRight,
                   platform::Vec3 topLeft, platform::Vec2 uvMin = {0, 0}, platform::Vec2 uvMax = {1, 1});

    std::size_t vertexCount() const { return positions_.size(); }
    std::shared_ptr<platform::Mesh> finish(std::string name) const;

private:
    std::vector<platform::Vec3> positions_;
    std::vector<platform::Vec3> normals_;
    std::vector<platform::Vec2> uvs_;
    std::vector<std::uint32_t> triangles_;
};

}  // namespace content
