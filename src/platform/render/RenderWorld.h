#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderBatch.h"
#include "platform/render/Texture.h"

#include <vector>

namespace platform {

class Camera;
class Engine;
class FollowCamera;
class MeshRenderer;

// What there is to draw, kept up to date by the cameras, follow cameras and mesh renderers
// themselves as they join and leave their objects, so the renderer never walks the scene.
// It also moves the follow cameras, once a frame after every late update (lateFrame), and
// holds the assets that outlive scenes.
//
// The lists it hands out are rebuilt in place on each call (ask once a frame) and stay
// valid until the next call; in a steady scene that allocates nothing.
class RenderWorld : public EngineSystem {
public:
    explicit RenderWorld(Engine& engine);

    // The engine's render world, installed on first use.
    static RenderWorld& of(Engine& engine);

    // Enabled cameras on active objects, lower depth first; equal depths in creation order.
    const std::vector<Camera*>& camerasInDrawOrder();
    // Visible renderers grouped by material and mesh: opaque materials first, then
    // transparent ones (which the renderer still sorts by distance). Within a batch,
    // renderers are in creation order.
    const std::vector<RenderBatch>& gatherBatches();

    AssetLibrary<Material>& materials() { return materials_; }
    AssetLibrary<Texture>& textures() { return textures_; }
    AssetLibrary<Mesh>& meshes() { return meshes_; }

    // Component side: joining and leaving an object.
    void add(Camera& camera) { cameras_.push_back(&camera); }
    void remove(Camera& camera);
    void add(MeshRenderer& renderer);
    void remove(MeshRenderer& renderer) { leaving_.push_back(&renderer); }
    void add(FollowCamera& follower) { followers_.push_back(&follower); }
    void remove(FollowCamera& follower);

    void lateFrame() override;
    void objectDestroyed(GameObject& object) override;

private:
    void gatherVisibleRenderers();
    // Renderers leave by the thousand when a scene ends, so the ones that left are taken out
    // of the list together, before it is next used, instead of one by one.
    void takeOutLeavers();

    Engine* engine_;
    std::vector<Camera*> cameras_;
    std::vector<Camera*> drawOrder_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<MeshRenderer*> leaving_;
    std::vector<MeshRenderer*> visible_;
    std::vector<RenderBatch> batches_;
    std::vector<FollowCamera*> followers_;
    AssetLibrary<Material> materials_;
    AssetLibrary<Texture> textures_;
    AssetLibrary<Mesh> meshes_;
};

}  // namespace platform
