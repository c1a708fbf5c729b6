#pragma once

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <memory>

namespace platform {

// Draws a mesh with a material at its object's node, while enabled on an active object.
class MeshRenderer : public Component {
public:
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh = {}, std::shared_ptr<Material> material = {});

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<Mesh> mesh);
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    bool castShadows() const { return castShadows_; }
    void setCastShadows(bool on) { castShadows_ = on; }

    // This renderer's own copy of its mesh, cloned on first use, for code that moves
    // vertices (a bulging net) without reshaping every object that shares the mesh.
    // nullptr when there is no mesh.
    Mesh* ownMesh();

    // Enabled on an active object, with a material and a mesh that has triangles.
    bool isVisible() const;

protected:
    void onAttach() override;
    void onDetach() override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    bool castShadows_ = true;
    bool meshIsOwn_ = false;
};

}  // namespace platform
