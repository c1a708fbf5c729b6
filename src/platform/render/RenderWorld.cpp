#include "platform/render/RenderWorld.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <tuple>

namespace platform {

namespace {

auto drawOrderKey(const Camera* c) { return std::tuple(c->depth(), c->gameObject().serial()); }

// Renderers without a material or a mesh draw nothing; they sort first and are never gathered.
auto batchKey(const MeshRenderer* r) {
    const Material* m = r->material().get();
    const Mesh* mesh = r->mesh().get();
    return std::tuple(m && m->transparent(), m ? m->id() : 0, mesh ? mesh->id() : 0, r->gameObject().serial());
}

bool batchesBefore(const MeshRenderer* a, const MeshRenderer* b) { return batchKey(a) < batchKey(b); }

bool sameBatch(const MeshRenderer* a, const MeshRenderer* b) {
    return a->material() == b->material() && a->mesh() == b->mesh();
}

}  // namespace

RenderWorld::RenderWorld(Engine& engine) : engine_(&engine) {
    cameras_.reserve(8);
    drawOrder_.reserve(8);
    renderers_.reserve(512);
    visible_.reserve(512);
    batches_.reserve(128);
}

RenderWorld& RenderWorld::of(Engine& engine) {
    return engine.systemOrAdd<RenderWorld>(engine);
}

void RenderWorld::remove(Camera& camera) { std::erase(cameras_, &camera); }

void RenderWorld::add(MeshRenderer& renderer) {
    // A renderer made where one that left used to be is a new one, not one of the leavers.
    takeOutLeavers();
    renderers_.push_back(&renderer);
}

void RenderWorld::takeOutLeavers() {
    if (leaving_.empty()) return;
    std::sort(leaving_.begin(), leaving_.end());
    std::erase_if(renderers_,
                  [&](MeshRenderer* r) { return std::binary_search(leaving_.begin(), leaving_.end(), r); });
    leaving_.clear();
}

void RenderWorld::remove(FollowCamera& follower) { std::erase(followers_, &follower); }

const std::vector<Camera*>& RenderWorld::camerasInDrawOrder() {
    drawOrder_.clear();
    for (Camera* c : cameras_)
        if (c->isActiveAndEnabled()) drawOrder_.push_back(c);
    std::sort(drawOrder_.begin(), drawOrder_.end(),
              [](const Camera* a, const Camera* b) { return drawOrderKey(a) < drawOrderKey(b); });
    return drawOrder_;
}

void RenderWorld::gatherVisibleRenderers() {
    // From one frame to the next the batch order rarely changes, so every renderer is kept in
    // it and sorted again only when a joining renderer, or a new material or mesh, broke it;
    // the visible ones are then taken in that order.
    takeOutLeavers();
    if (!std::is_sorted(renderers_.begin(), renderers_.end(), batchesBefore))
        std::sort(renderers_.begin(), renderers_.end(), batchesBefore);
    visible_.clear();
    for (MeshRenderer* r : renderers_)
        if (r->isVisible()) visible_.push_back(r);
}

const std::vector<RenderBatch>& RenderWorld::gatherBatches() {
    gatherVisibleRenderers();
    batches_.clear();
    for (std::size_t first = 0; first < visible_.size();) {
        std::size_t end = first + 1;
        while (end < visible_.size() && sameBatch(visible_[first], visible_[end])) ++end;
        MeshRenderer* r = visible_[first];
        batches_.push_back({r->mesh().get(), r->material().get(),
                            std::span<MeshRenderer* const>(visible_.data() + first, end - first)});
        first = end;
    }
    return batches_;
}

void RenderWorld::lateFrame() {
    const float dt = engine_->clock().deltaTime();
    for (FollowCamera* f : followers_)
        if (f->isActiveAndEnabled()) f->follow(dt);
}

void RenderWorld::objectDestroyed(GameObject& object) {
    for (FollowCamera* f : followers_)
        if (f->target() && &f->target()->gameObject() == &object) f->setTarget(nullptr);
}

}  // namespace platform
