#pragma once

#include <span>

namespace platform {

class Material;
class Mesh;
class MeshRenderer;

// Visible renderers that share one mesh and one material, so they can be drawn in one
// instanced call.
struct RenderBatch {
    Mesh* mesh = nullptr;
    Material* material = nullptr;
    std::span<MeshRenderer* const> renderers;
};

}  // namespace platform
