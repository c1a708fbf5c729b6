#pragma once

#include "platform/core/Color.h"
#include "platform/core/Mat4.h"
#include "platform/core/Vec3.h"
#include "platform/gles/ShaderProgram.h"
#include "platform/render/RenderBatch.h"
#include "platform/render/StillShadowCasters.h"
#include "platform/render/ViewFrustum.h"

#include <span>
#include <string>
#include <vector>

namespace platform {

class Camera;
class GpuResources;
class Material;
class Mesh;
class MeshRenderer;
class RenderWorld;

// The sun and the sky's light over the pitch, and the square of ground its shadows cover.
struct Lighting {
    Vec3 toSun = Vec3{-0.35f, 0.85f, -0.45f}.normalized();
    Color sun{1.0f, 0.96f, 0.88f};
    Color skyAmbient{0.50f, 0.55f, 0.65f};
    Color groundAmbient{0.30f, 0.32f, 0.26f};
    Vec3 shadowCentre{0, 0, 0};
    float shadowRadius = 85;
};

// Draws the 3D world for every enabled camera in depth order: a shadow map from the sun
// first, then opaque batches, then transparent ones, each batch one instanced call.
class SceneRenderer {
public:
    SceneRenderer() = default;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    bool init(std::string& error);
    // Draws into framebuffer (0: the window's) of width × height pixels.
    void render(RenderWorld& world, GpuResources& gpu, int width, int height, unsigned framebuffer);
    Lighting& lighting() { return lighting_; }
    // Draw calls of the last frame, shadow pass included.
    int drawCalls() const { return drawCalls_; }

private:
    // The shadow map: a copy of the stage's, redrawn first if it no longer holds, with the
    // casters in view that move drawn over it.
    void renderShadowMap(std::span<const RenderBatch> batches, GpuResources& gpu);
    // Draws the casters drawnCasters_ marks, by shadowOrder_, into the depth framebuffer,
    // cleared first or not.
    void drawCasters(unsigned framebuffer, bool clear, std::span<const RenderBatch> batches, GpuResources& gpu);
    // Whether a renderer of the batch marked drawn is mirrored (its world matrix turns the
    // winding of its faces).
    bool mirrorsOneOf(std::size_t batchIndex, const std::vector<unsigned char>& drawn) const;
    static Mat4 viewProjection(const Camera& camera, int width, int height);
    void renderCamera(Camera& camera, const Mat4& viewProjection, std::span<const RenderBatch> batches,
                      GpuResources& gpu, int width, int height);
    // Opaque batches by how near the eye their nearest renderer comes, so the depth test
    // spares the fragments that nearer surfaces hide (the grass goes before the ground under
    // it); then the transparent ones in the world's order.
    const std::vector<const RenderBatch*>& nearestOpaqueFirst(std::span<const RenderBatch> batches, Vec3 eye);
    // Opaque batches that differ only in their material's colour (the same mesh, texture,
    // lighting and faces) share one draw, since each instance brings its colour: the batches in
    // draw order, each after the first of its draw, which keeps the nearest one's place.
    static bool shareADraw(const RenderBatch& a, const RenderBatch& b);
    const std::vector<const RenderBatch*>& sharedDrawsTogether(const std::vector<const RenderBatch*>& order);
    // Adds the model matrix and the material's colour of each of the batch's renderers marked
    // drawn to the instances to draw.
    void addInstances(const RenderBatch& batch, std::size_t batchIndex, const std::vector<unsigned char>& drawn);
    // Draws the mesh once for each instance added, with the material (none in the shadow pass).
    void drawInstances(const Mesh& mesh, const Material* material, GpuResources& gpu);
    std::size_t batchSize(std::size_t batchIndex) const {
        return (batchIndex + 1 < batchStarts_.size() ? batchStarts_[batchIndex + 1] : worldMatrices_.size()) -
               batchStarts_[batchIndex];
    }
    // A surface program for each kind of material: with or without a main texture, lit or not.
    struct SurfaceProgram {
        ShaderProgram program;
        struct {
            int viewProjection, lightViewProjection, texture, shadowMap, toSun, sunColor, skyAmbient,
                groundAmbient, shadowBias;
        } uniforms{};
    };
    static constexpr int surfaceProgramCount = 4;
    static int surfaceProgramIndex(bool textured, bool unlit) { return (textured ? 1 : 0) + (unlit ? 2 : 0); }
    bool buildSurfacePrograms(std::string& error);
    // A depth texture of the shadow map's size with a framebuffer that draws into it; compared:
    // read by the surfaces with a filtered depth comparison.
    bool makeDepthTarget(unsigned& texture, unsigned& framebuffer, bool compared, std::string& error);
    // Sets the camera's and the sun's uniforms in every surface program.
    void setFrameUniforms(const Mat4& viewProjection);
    void bindMaterial(const Material& material, GpuResources& gpu);
    // Every visible renderer's world matrix and box, once a frame for all passes and cameras.
    void computeWorldMatrices(std::span<const RenderBatch> batches);
    // The renderers that cast a shadow at all, and of those the ones whose shadow may fall
    // where a camera looks: only they go into the shadow map, but for the stage's.
    void markCasters(std::span<const RenderBatch> batches, std::span<const ViewFrustum> views);
    // The renderers the camera may see.
    void markInView(const ViewFrustum& view);
    Mat4 lightViewProjection() const;

    SurfaceProgram surfaces_[surfaceProgramCount];
    const SurfaceProgram* boundSurface_ = nullptr;
    ShaderProgram depth_;
    unsigned instanceBuffer_ = 0;
    unsigned shadowFramebuffer_ = 0;
    unsigned shadowTexture_ = 0;
    // The stage's shadow map, of the casters that stand still (all of them, in view or not),
    // drawn when the stage changes and copied into the shadow map each frame.
    unsigned stageFramebuffer_ = 0;
    unsigned stageTexture_ = 0;
    StillShadowCasters stillCasters_;
    static constexpr int shadowSize = 2048;
    // In the shadow map's depth units (0 to 1 over the sun's near to far): how far behind the
    // nearest caster a lit point may lie and still be lit, on a face toward the sun and added
    // on one edge-on to it.
    static constexpr float leastShadowBias = 0.0008f;
    static constexpr float slopeShadowBias = 0.0025f;
    // Metres from the sun's near plane to its far plane.
    float sunDepthRange() const;
    std::vector<float> instances_;
    std::vector<const RenderBatch*> drawOrder_;
    std::vector<const RenderBatch*> together_;  // drawOrder_ with the batches of a draw together
    std::vector<unsigned char> taken_;          // by place in drawOrder_
    std::vector<std::size_t> shadowOrder_;  // batch indices, by mesh
    std::vector<float> nearest_;  // by batch index
    std::vector<Mat4> worldMatrices_;  // by renderer, batch after batch
    std::vector<Bounds> worldBoxes_;    // by renderer
    std::vector<const MeshRenderer*> renderers_;  // by renderer
    std::vector<unsigned char> casts_;        // by renderer
    std::vector<unsigned char> castsInView_;  // by renderer
    std::vector<unsigned char> drawnCasters_;  // by renderer: the stage's, then the moving ones
    std::vector<unsigned char> inView_;       // by renderer, for the camera being drawn
    float lowestLitPoint_ = 0;                // where shadows end below
    std::vector<Mat4> viewProjections_;       // by camera
    std::vector<ViewFrustum> views_;          // by camera
    std::vector<std::size_t> batchStarts_;  // each batch's first matrix
    Lighting lighting_;
    Mat4 lightMatrix_;
    int drawCalls_ = 0;
    int depthLightViewProjection_ = -1;
};

}  // namespace platform
