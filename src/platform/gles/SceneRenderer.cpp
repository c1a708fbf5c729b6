/*
 * Draws a frame in two passes: depth as the sun sees it, then colour for each camera. render
 * flattens the world's batches into matrices and boxes, marks the shadow casters, refreshes the
 * shadow map and then runs renderCamera, which sorts and merges batches and sends them through
 * addInstances and drawInstances. The per-renderer arrays run in parallel, and batchStarts_ turns
 * a batch index into its slice of them, so their order must hold for the whole frame. init must
 * succeed before render, and both need a current GL context.
 */
#include "platform/gles/SceneRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/gles/GlAttributes.h"
#include "platform/gles/GpuResources.h"
#include "platform/gles/SceneShaders.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace platform {

namespace {

// The matrix that takes world points into a frame at pos turned by rot (left-handed, +z ahead).
Mat4 viewFrom(Vec3 pos, Quat rot) {
    // The axes become the rows, so a point's view x, y and z are its offsets along right, up and
    // forward. The fourth row is not written, which counts on a default Mat4 being the identity.
    Vec3 r = rot.right(), u = rot.up(), f = rot.forward();
    Mat4 m;
    Vec3 rows[3] = {r, u, f};
    for (int row = 0; row < 3; ++row) {
        m.at(row, 0) = rows[row].x;
        m.at(row, 1) = rows[row].y;
        m.at(row, 2) = rows[row].z;
        // Makes pos itself land on the origin, since the dot product of the row with pos cancels
        // against this term.
        m.at(row, 3) = -Vec3::dot(rows[row], pos);
    }
    return m;
}

// Orthographic: x and y in [-halfSize, halfSize], z from near to far onto [-1, 1].
Mat4 orthographic(float halfSize, float nearZ, float farZ) {
    // With near 1 and far 340, z = 1 gives 2/339 - 341/339 = -1 and z = 340 gives 680/339 -
    // 341/339 = 1. The range must not be empty, as it is divided by.
    Mat4 m;
    m.at(0, 0) = 1 / halfSize;
    m.at(1, 1) = 1 / halfSize;
    m.at(2, 2) = 2 / (farZ - nearZ);
    m.at(2, 3) = -(farZ + nearZ) / (farZ - nearZ);
    return m;
}

void uniformColor3(int location, Color c) { glUniform3f(location, c.r, c.g, c.b); }

// How near the eye a box's surfaces can come: from outside, the distance to its nearest point;
// from inside (a sky dome), the distance to its nearest wall, so what encloses the eye is
// drawn after what stands in it.
float nearestDistance(const Bounds& box, Vec3 eye) {
    // For a dome reaching 500 each way from the origin and an eye at height 10, the nearest wall
    // is the top, 490 away, so whatever stands closer is drawn before it.
    if (box.contains(eye))
        return std::min({eye.x - box.min.x, box.max.x - eye.x, eye.y - box.min.y, box.max.y - eye.y,
                         eye.z - box.min.z, box.max.z - eye.z});
    // An axis on which the eye lies within the box adds 0. A box from x = 2 to 4 seen from x = 0,
    // level with it in y and z, gives (2, 0, 0) and a distance of 2.
    const Vec3 outside{std::max({box.min.x - eye.x, eye.x - box.max.x, 0.0f}),
                       std::max({box.min.y - eye.y, eye.y - box.max.y, 0.0f}),
                       std::max({box.min.z - eye.z, eye.z - box.max.z, 0.0f})};
    return std::sqrt(Vec3::dot(outside, outside));
}

// The box swept along the sunlight down to the height floor: everything its shadow can fall on
// lies in it. toSun.y > 0.
Bounds shadowReach(const Bounds& box, Vec3 toSun, float floor) {
    const Vec3 shift = toSun * (-std::max(box.min.y - floor, 0.0f) / toSun.y);
    Bounds reach = box;
    reach.encapsulate(box.min + shift);
    reach.encapsulate(box.max + shift);
    return reach;
}

}  // namespace

// Ids still at 0 are skipped, so after an init that never ran or stopped halfway only what was
// generated is deleted. The context that made the objects must still be current.
SceneRenderer::~SceneRenderer() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    if (shadowFramebuffer_) glDeleteFramebuffers(1, &shadowFramebuffer_);
    if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
    if (stageFramebuffer_) glDeleteFramebuffers(1, &stageFramebuffer_);
    if (stageTexture_) glDeleteTextures(1, &stageTexture_);
}

// Stops at the first failure with error filled in by the step that failed. Objects made before
// that stay in their members for the destructor to delete.
bool SceneRenderer::init(std::string& error) {
    if (!buildSurfacePrograms(error)) return false;
    if (!depth_.build(scene_shaders::depthVertex, scene_shaders::depthFragment, error)) return false;
    depthLightViewProjection_ = depth_.uniform("uLightViewProjection");
    glGenBuffers(1, &instanceBuffer_);
    // Room for 819 instances of 20 floats before the vector has to grow.
    instances_.reserve(16 * 1024);

    // The stage's map is only copied from, so it is never filtered or compared.
    if (!makeDepthTarget(shadowTexture_, shadowFramebuffer_, true, error) ||
        !makeDepthTarget(stageTexture_, stageFramebuffer_, false, error))
        return false;
    // makeDepthTarget leaves its own framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

// Both depth targets get the same size and format here, which the depth copy in renderShadowMap
// depends on: GL refuses to blit between differing depth formats. The new ids go straight into the
// caller's members, so they are released even when the framebuffer turns out incomplete.
bool SceneRenderer::makeDepthTarget(unsigned& texture, unsigned& framebuffer, bool compared, std::string& error) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // 16 bits step the sun's depth range in millimetres, finer than any bias, and halve the
    // memory every lit fragment's shadow lookup reads from.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, shadowSize, shadowSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    const GLint filter = compared ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (compared) {
        // The surface shader reads this texture through a sampler2DShadow, which needs the compare
        // mode. With GL_LEQUAL a tap answers 1, lit, when the point's biased depth is no greater
        // than the stored one.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    // There is no colour attachment, so colour output and reading are both switched off.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "a shadow map framebuffer is incomplete";
        return false;
    }
    return true;
}

// Compiles the same two sources once for each combination of the defines. Plain is program 0,
// textured 1, unlit 2, and unlit with texture 3, the numbering bindMaterial uses to find them
// again.
bool SceneRenderer::buildSurfacePrograms(std::string& error) {
    for (bool unlit : {false, true})
        for (bool textured : {false, true}) {
            // GLSL wants the version on the first line, so the defines have to follow it and the
            // shader body comes last.
            std::string defines = "#version 300 es\n";
            if (textured) defines += "#define TEXTURED\n";
            if (unlit) defines += "#define UNLIT\n";
            SurfaceProgram& surface = surfaces_[surfaceProgramIndex(textured, unlit)];
            // The uniform locations below are filled in by position, so their order must match the
            // fields of SurfaceProgram's uniforms.
            ShaderProgram& p = surface.program;
            if (!p.build((defines + scene_shaders::litVertex).c_str(), (defines + scene_shaders::litFragment).c_str(),
                         error))
                return false;
            // A uniform a program leaves out is at -1, which GL ignores.
            surface.uniforms = {p.uniform("uViewProjection"), p.uniform("uLightViewProjection"),
                                p.uniform("uTexture"),        p.uniform("uShadowMap"),
                                p.uniform("uToSun"),          p.uniform("uSunColor"),
                                p.uniform("uSkyAmbient"),     p.uniform("uGroundAmbient"),
                                p.uniform("uShadowBias")};
        }
    return true;
}

namespace {
// Shared by the projection and sunDepthRange, so the biases are scaled by the range the map really
// covers.
constexpr float sunNear = 1.0f;
}  // namespace

// The sun's eye stands two shadow radii up the sunlight from the centre, and sees twice as far.
float SceneRenderer::sunDepthRange() const { return lighting_.shadowRadius * 4 - sunNear; }

// With the default radius of 85 the eye stands 170 from the centre, near is 1 and far is 340,
// which puts the centre at depth -1/339, almost midway. The map spans 170 across 2048 texels,
// about 0.083 each. toSun must have unit length for these distances to hold.
Mat4 SceneRenderer::lightViewProjection() const {
    const float distance = lighting_.shadowRadius * 2;
    Vec3 eye = lighting_.shadowCentre + lighting_.toSun * distance;
    Mat4 view = viewFrom(eye, Quat::lookRotation(-lighting_.toSun));
    return orthographic(lighting_.shadowRadius, sunNear, sunNear + sunDepthRange()) * view;
}

// Batches of 3, 1 and 2 renderers give starts 0, 3 and 4 and six matrices, so batchSize(2) is 6 -
// 4 = 2. The vectors are cleared rather than replaced, which keeps their memory from frame to
// frame.
void SceneRenderer::computeWorldMatrices(std::span<const RenderBatch> batches) {
    worldMatrices_.clear();
    worldBoxes_.clear();
    batchStarts_.clear();
    renderers_.clear();
    // Stays at the maximum if no lit surface exists, but then markCasters has no candidate either,
    // since it skips unlit batches before reading this.
    lowestLitPoint_ = std::numeric_limits<float>::max();
    for (const RenderBatch& batch : batches) {
        // Taken before the batch's renderers are added, so it is the index of the first of them;
        // an empty batch gets the same start as the next one.
        batchStarts_.push_back(worldMatrices_.size());
        const bool lit = !batch.material->unlit();
        for (const MeshRenderer* r : batch.renderers) {
            renderers_.push_back(r);
            worldMatrices_.push_back(r->transform().localToWorldMatrix());
            worldBoxes_.push_back(ViewFrustum::worldBox(batch.mesh->bounds(), worldMatrices_.back()));
            if (lit) lowestLitPoint_ = std::min(lowestLitPoint_, worldBoxes_.back().min.y);
        }
    }
}

// casts_ ignores the cameras, because the stage's map outlives a change of view; castsInView_
// narrows it for the casters redrawn each frame. Both start at 0, so the early continues below
// leave a renderer unmarked.
void SceneRenderer::markCasters(std::span<const RenderBatch> batches, std::span<const ViewFrustum> views) {
    casts_.assign(worldBoxes_.size(), 0);
    castsInView_.assign(worldBoxes_.size(), 0);
    // With the default lighting the height below comes to 0.0008 * 339 * 0.83, about 0.23. Raising
    // shadowRadius or leastShadowBias raises it too, and drops taller casters.
    const Vec3 toSun = lighting_.toSun;
    // A caster whose top is this little above the lowest lit point lies, along the sunlight,
    // nearer every point it could shade than the least bias: it shades nothing (the grass,
    // the ground, the lines), and leaving it out of the map changes no pixel.
    const float shadelessHeight = leastShadowBias * sunDepthRange() * toSun.y;
    for (std::size_t b = 0; b < batches.size(); ++b) {
        const std::size_t first = batchStarts_[b];
        // Unlit and transparent surfaces neither take shadows nor throw them.
        if (batches[b].material->transparent() || batches[b].material->unlit()) continue;
        for (std::size_t i = 0; i < batches[b].renderers.size(); ++i) {
            if (!batches[b].renderers[i]->castShadows()) continue;
            // When the sun is at or below the horizon the threshold is zero or negative, and a
            // caster's top is not below the lowest lit point, so nothing is dropped here.
            if (worldBoxes_[first + i].max.y - lowestLitPoint_ < shadelessHeight) continue;
            casts_[first + i] = 1;
            // With the sun at or under the horizon every caster stays: its shadow runs far.
            const Bounds reach =
                toSun.y > 0 ? shadowReach(worldBoxes_[first + i], toSun, lowestLitPoint_) : Bounds{};
            // A low sun settles the answer before the views are asked, so the empty Bounds is not
            // tested.
            castsInView_[first + i] = toSun.y <= 0 || std::any_of(views.begin(), views.end(), [&](const ViewFrustum& v) {
                                          return v.mayContain(reach);
                                      });
        }
    }
}

// Overwritten for each camera, so nearestOpaqueFirst and addInstances have to use inView_ before
// the next camera is marked.
void SceneRenderer::markInView(const ViewFrustum& view) {
    inView_.resize(worldBoxes_.size());
    for (std::size_t i = 0; i < worldBoxes_.size(); ++i) inView_[i] = view.mayContain(worldBoxes_[i]);
}

// Appends without clearing, which lets callers gather several batches into one draw. drawn is
// indexed across all renderers, not from the start of this batch.
void SceneRenderer::addInstances(const RenderBatch& batch, std::size_t batchIndex,
                                 const std::vector<unsigned char>& drawn) {
    const std::size_t first = batchStarts_[batchIndex];
    const std::size_t end = first + batchSize(batchIndex);
    const Color c = batch.material->color();
    const float color[4] = {c.r, c.g, c.b, c.a};
    for (std::size_t i = first; i < end; ++i) {
        if (!drawn[i]) continue;
        const Mat4& m = worldMatrices_[i];
        // Sixteen floats of matrix, column after column, then four of colour: this must agree with
        // gl_attr::instanceFloats and with attributes 4 to 8 in the shaders.
        instances_.insert(instances_.end(), m.m, m.m + 16);
        instances_.insert(instances_.end(), color, color + 4);
    }
}

// Takes the instance count from the floats gathered, 40 floats at 20 each being 2 instances. With
// none it returns before touching GL state, so a batch wholly out of view costs no draw call and
// no material change.
void SceneRenderer::drawInstances(const Mesh& mesh, const Material* material, GpuResources& gpu) {
    const int count = static_cast<int>(instances_.size() / gl_attr::instanceFloats);
    if (count == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Replaces the buffer's whole storage, so the driver need not wait for earlier draws still
    // reading the previous contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(float)), instances_.data(),
                 GL_STREAM_DRAW);
    const GpuResources::GpuMesh& gpuMesh = gpu.bindMesh(mesh, instanceBuffer_);
    // Without a material the program already in use stays, which is how the depth pass keeps its
    // own.
    if (material) bindMaterial(*material, gpu);
    // These constants stand in for arrays the mesh lacks: a normal pointing up, the texture's
    // corner, and white, which leaves the material's colour unchanged when multiplied.
    if (!gpuMesh.hasNormals) glVertexAttrib3f(gl_attr::normal, 0, 1, 0);
    if (!gpuMesh.hasUvs) glVertexAttrib2f(gl_attr::uv, 0, 0);
    if (!gpuMesh.hasColors) glVertexAttrib4f(gl_attr::color, 1, 1, 1, 1);
    glDrawElementsInstanced(GL_TRIANGLES, gpuMesh.indexCount, GL_UNSIGNED_INT, nullptr, count);
    ++drawCalls_;
}

// Sets what instances of one draw must share: program, texture and culling. The colour is missing
// here because it travels with each instance.
void SceneRenderer::bindMaterial(const Material& m, GpuResources& gpu) {
    const SurfaceProgram& surface = surfaces_[surfaceProgramIndex(m.mainTexture() != nullptr, m.unlit())];
    // Saves switching programs between like materials. The cached pointer is right only while
    // programs change through here or setFrameUniforms; the depth pass bypasses it, and
    // setFrameUniforms puts it right afterwards.
    if (boundSurface_ != &surface) {
        surface.program.use();
        boundSurface_ = &surface;
    }
    if (m.mainTexture()) {
        // renderCamera leaves unit 1 active with the shadow map on it, so without this the
        // material's texture would replace the map.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, gpu.texture(*m.mainTexture()));
    }
    if (m.doubleSided())
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

// Needs lightMatrix_, the world matrices and the caster marks of this frame. Still casters are
// redrawn into the stage's map only when stillCasters_ reports a change; otherwise the frame costs
// one copy plus the casters that move.
void SceneRenderer::renderShadowMap(std::span<const RenderBatch> batches, GpuResources& gpu) {
    // The map keeps the nearest depth whatever the order, and the depth pass has no use for
    // materials: every caster of one mesh goes in one call.
    shadowOrder_.resize(batches.size());
    for (std::size_t b = 0; b < batches.size(); ++b) shadowOrder_[b] = b;
    std::stable_sort(shadowOrder_.begin(), shadowOrder_.end(), [&](std::size_t a, std::size_t b) {
        return batches[a].mesh->id() < batches[b].mesh->id();
    });
    drawnCasters_.resize(casts_.size());
    // The light's matrix is passed as well, because depths drawn for another sun direction or area
    // would not fit this frame's lookups.
    if (stillCasters_.update(renderers_, worldMatrices_, casts_, lightMatrix_)) {
        // Chosen without regard to the cameras: the stage's map is reused while they turn, so a
        // caster out of view now may be needed later.
        for (std::size_t i = 0; i < drawnCasters_.size(); ++i) drawnCasters_[i] = stillCasters_.inStage(i);
        drawCasters(stageFramebuffer_, true, batches, gpu);
    }
    // Casters of the stage arrive with the copy, so only the others are drawn again, and of those
    // just the ones marked for some view.
    for (std::size_t i = 0; i < drawnCasters_.size(); ++i)
        drawnCasters_[i] = castsInView_[i] && !stillCasters_.inStage(i);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stageFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowFramebuffer_);
    // The scissor test limits blits too; left on, it could copy just part of the map.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // GL allows only nearest filtering for a depth copy. Source and target are the same size, so
    // texels map one to one.
    glBlitFramebuffer(0, 0, shadowSize, shadowSize, 0, 0, shadowSize, shadowSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    // Not cleared, since that would wipe out the stage just copied; the depth test merges the
    // moving casters with it.
    drawCasters(shadowFramebuffer_, false, batches, gpu);
}

// Walks shadowOrder_ in runs of one mesh and issues one instanced draw for each run. Batches whose
// meshes have ids 2, 2 and 5 take two draws. Which renderers go in is decided beforehand through
// drawnCasters_.
void SceneRenderer::drawCasters(unsigned framebuffer, bool clear, std::span<const RenderBatch> batches,
                                GpuResources& gpu) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, shadowSize, shadowSize);
    glDisable(GL_SCISSOR_TEST);
    // Depth is only written while the depth test is on.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // The mask governs glClear as well as drawing; with it off, the clear below would leave the
    // old depths.
    glDepthMask(GL_TRUE);
    if (clear) glClear(GL_DEPTH_BUFFER_BIT);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    depth_.use();
    glUniformMatrix4fv(depthLightViewProjection_, 1, GL_FALSE, lightMatrix_.m);
    for (std::size_t first = 0; first < shadowOrder_.size();) {
        const Mesh& mesh = *batches[shadowOrder_[first]].mesh;
        std::size_t end = first;
        bool mirrored = false;
        instances_.clear();
        // Sorting by mesh id has put batches of one mesh side by side, so comparing with the run's
        // first mesh finds them all.
        for (; end < shadowOrder_.size() && batches[shadowOrder_[end]].mesh == &mesh; ++end) {
            addInstances(batches[shadowOrder_[end]], shadowOrder_[end], drawnCasters_);
            // Culling is set for a whole draw, so a single mirrored instance makes the entire run
            // keep both faces.
            mirrored = mirrored || mirrorsOneOf(shadowOrder_[end], drawnCasters_);
        }
        // Both faces, so thin parts (flags, boards) cast shadows too; a closed caster's faces
        // turned from the sun lie behind those turned toward it and would change no depth.
        // A mirrored one winds the other way round, so it keeps both.
        if (mesh.closed() && !mirrored)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        drawInstances(mesh, nullptr, gpu);
        first = end;
    }
}

// The triple product of the matrix's first three columns is its determinant, negative when
// handedness flips. A scale of (-1, 1, 1) gives -1 and counts as mirrored; (-1, -1, 1) gives 1, a
// mere half turn, and does not.
bool SceneRenderer::mirrorsOneOf(std::size_t batchIndex, const std::vector<unsigned char>& drawn) const {
    const std::size_t first = batchStarts_[batchIndex];
    for (std::size_t i = first; i < first + batchSize(batchIndex); ++i) {
        if (!drawn[i]) continue;
        const Mat4& m = worldMatrices_[i];
        const Vec3 x{m.at(0, 0), m.at(1, 0), m.at(2, 0)}, y{m.at(0, 1), m.at(1, 1), m.at(2, 1)},
            z{m.at(0, 2), m.at(1, 2), m.at(2, 2)};
        if (Vec3::dot(Vec3::cross(x, y), z) < 0) return true;
    }
    return false;
}

// Relies on inView_ for this camera. Opaque batches at 12 and 3 with a transparent one between
// them get the keys (false, 12), (true, 0) and (false, 3), so the order becomes third, first,
// second.
const std::vector<const RenderBatch*>& SceneRenderer::nearestOpaqueFirst(std::span<const RenderBatch> batches,
                                                                         Vec3 eye) {
    drawOrder_.clear();
    nearest_.clear();
    for (const RenderBatch& batch : batches) {
        drawOrder_.push_back(&batch);
        float distance = 0;
        if (!batch.material->transparent()) {
            // A batch with nothing in view keeps this and sorts behind the other opaque ones,
            // where it adds no instances.
            distance = std::numeric_limits<float>::max();
            // One distance is pushed for each batch, so the size so far is the index of the
            // current one.
            const std::size_t first = batchStarts_[nearest_.size()];
            for (std::size_t i = first; i < first + batch.renderers.size(); ++i)
                if (inView_[i]) distance = std::min(distance, nearestDistance(worldBoxes_[i], eye));
        }
        nearest_.push_back(distance);
    }
    // Transparent batches keep their place after the opaque ones.
    auto key = [&](const RenderBatch* b) {
        // Transparent batches all get the same key, and the stable sort then keeps their order.
        // The subtraction recovers the batch index, so the pointers must point into batches.
        return std::pair(b->material->transparent(), b->material->transparent() ? 0.0f : nearest_[b - batches.data()]);
    };
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                     [&](const RenderBatch* a, const RenderBatch* b) { return key(a) < key(b); });
    return drawOrder_;
}

bool SceneRenderer::shareADraw(const RenderBatch& a, const RenderBatch& b) {
    const Material& m = *a.material;
    const Material& n = *b.material;
    // Transparent batches are refused, even against themselves, because blending depends on their
    // order and merging would change it.
    return a.mesh == b.mesh && !m.transparent() && !n.transparent() && m.unlit() == n.unlit() &&
           m.mainTexture() == n.mainTexture() && m.doubleSided() == n.doubleSided();
}

// An order of A1, B, A2, where the A's can share, becomes A1, A2, B. Moving A2 forward changes
// only how much is overdrawn, as the depth test settles what shows. Transparent batches are not
// pulled forward and so stay last. The search compares pairs, so its cost grows with the square of
// the batch count.
const std::vector<const RenderBatch*>& SceneRenderer::sharedDrawsTogether(
    const std::vector<const RenderBatch*>& order) {
    together_.clear();
    taken_.assign(order.size(), 0);
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (taken_[i]) continue;
        together_.push_back(order[i]);
        for (std::size_t j = i + 1; j < order.size(); ++j)
            if (!taken_[j] && shareADraw(*order[i], *order[j])) {
                together_.push_back(order[j]);
                taken_[j] = 1;
            }
    }
    return together_;
}

// Uniforms belong to a program and glUniform writes to the one in use, so each program has to be
// selected and filled in turn. It runs again for each camera because the view changes.
void SceneRenderer::setFrameUniforms(const Mat4& viewProjection) {
    for (const SurfaceProgram& surface : surfaces_) {
        const auto& u = surface.uniforms;
        surface.program.use();
        glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, viewProjection.m);
        glUniformMatrix4fv(u.lightViewProjection, 1, GL_FALSE, lightMatrix_.m);
        // Texture units, not texture ids: bindMaterial binds the material's texture on 0 and
        // renderCamera the shadow map on 1.
        glUniform1i(u.texture, 0);
        glUniform1i(u.shadowMap, 1);
        glUniform3f(u.toSun, lighting_.toSun.x, lighting_.toSun.y, lighting_.toSun.z);
        uniformColor3(u.sunColor, lighting_.sun);
        uniformColor3(u.skyAmbient, lighting_.skyAmbient);
        uniformColor3(u.groundAmbient, lighting_.groundAmbient);
        glUniform2f(u.shadowBias, leastShadowBias, slopeShadowBias);
    }
    // The loop leaves the last program in use.
    boundSurface_ = &surfaces_[surfaceProgramCount - 1];
}

Mat4 SceneRenderer::viewProjection(const Camera& camera, int width, int height) {
    const Vec2 screen{static_cast<float>(width), static_cast<float>(height)};
    return camera.projectionMatrix(camera.aspect(screen)) * camera.viewMatrix();
}

void SceneRenderer::renderCamera(Camera& camera, const Mat4& viewProjection, std::span<const RenderBatch> batches,
                                 GpuResources& gpu, int width, int height) {
    // Comes first because both the sorting and the gathering of instances below read the marks.
    markInView(ViewFrustum(viewProjection));
    Vec2 screen{static_cast<float>(width), static_cast<float>(height)};
    Rect px = camera.pixelRect(screen);
    glViewport(static_cast<GLint>(px.x), static_cast<GLint>(px.y), static_cast<GLsizei>(px.width),
               static_cast<GLsizei>(px.height));
    // glClear ignores the viewport, so without the scissor a camera covering part of the screen
    // would erase what others drew beside it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(px.x), static_cast<GLint>(px.y), static_cast<GLsizei>(px.width),
              static_cast<GLsizei>(px.height));
    glDepthMask(GL_TRUE);
    // Any other clear flag leaves both colour and depth as the cameras before left them.
    if (camera.clearFlags() == CameraClear::SolidColor) {
        Color bg = camera.backgroundColor();
        glClearColor(bg.r, bg.g, bg.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags() == CameraClear::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);

    setFrameUniforms(viewProjection);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    bool blending = false;
    // The list lives in a member that the next camera refills, so it is good for this call only.
    const auto& order = sharedDrawsTogether(nearestOpaqueFirst(batches, camera.transform().position()));
    for (std::size_t first = 0; first < order.size();) {
        const RenderBatch& batch = *order[first];
        if (batch.material->transparent() && !blending) {
            // Transparent batches come last; they read depth but do not hide what lies behind.
            blending = true;
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        instances_.clear();
        std::size_t end = first;
        // The first batch is added before any test, since a transparent one does not share a draw
        // even with itself; testing first would leave end at first and the loop would not advance.
        do {
            addInstances(*order[end], static_cast<std::size_t>(order[end] - batches.data()), inView_);
            ++end;
        } while (end < order.size() && shareADraw(batch, *order[end]));
        // The first batch's material serves the whole run, as shareADraw has matched all but the
        // colour.
        drawInstances(*batch.mesh, batch.material, gpu);
        first = end;
    }
    // render clears depth without setting the mask when there are no cameras, so writing must be
    // left on here.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Reads lighting_ afresh, so changes made through lighting() show in the next frame. The order
// matters: matrices and boxes come before the caster marks, and the shadow map before any camera
// samples it.
void SceneRenderer::render(RenderWorld& world, GpuResources& gpu, int width, int height, unsigned framebuffer) {
    drawCalls_ = 0;
    const std::vector<RenderBatch>& batches = world.gatherBatches();
    const std::vector<Camera*>& cameras = world.camerasInDrawOrder();
    lightMatrix_ = lightViewProjection();
    computeWorldMatrices(batches);
    viewProjections_.clear();
    views_.clear();
    for (const Camera* camera : cameras) {
        viewProjections_.push_back(viewProjection(*camera, width, height));
        views_.emplace_back(viewProjections_.back());
    }
    // Without batches nothing samples the map, and without cameras nothing is seen, so the pass is
    // skipped; cameras still clear their rectangles below.
    if (!batches.empty() && !cameras.empty()) {
        markCasters(batches, views_);
        renderShadowMap(batches, gpu);
    }
    // The shadow pass leaves its own framebuffer bound, so the target is bound after it.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (cameras.empty()) {
        // Nothing looks at the world: a plain background rather than last frame's leftovers.
        glViewport(0, 0, width, height);
        glClearColor(0.1f, 0.1f, 0.12f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    for (std::size_t c = 0; c < cameras.size(); ++c)
        renderCamera(*cameras[c], viewProjections_[c], batches, gpu, width, height);
    // Unbound so that a later index buffer binding does not end up recorded in a mesh's vertex
    // array.
    glBindVertexArray(0);
}

}  // namespace platform
