/*
 * Keeps its renderer listed in the RenderWorld while attached, and swaps a shared mesh for a
 * private clone when ownMesh() is first called.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/RenderWorld.h"

namespace platform {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)), material_(std::move(material)) {}

void MeshRenderer::onAttach() { RenderWorld::of(engine()).add(*this); }

void MeshRenderer::onDetach() { RenderWorld::of(engine()).remove(*this); }

void MeshRenderer::setMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    // The new mesh may be shared, so the next ownMesh() has to clone again.
    meshIsOwn_ = false;
}

Mesh* MeshRenderer::ownMesh() {
    if (mesh_ && !meshIsOwn_) {
        mesh_ = mesh_->clone();
        meshIsOwn_ = true;
    }
    return mesh_.get();
}

bool MeshRenderer::isVisible() const {
    return material_ && mesh_ && mesh_->triangleCount() > 0 && isActiveAndEnabled();
}

}  // namespace platform
