/*
 * Keeps a record of each renderer from one frame to the next and reports when the kept set of
 * still shadow casters has to be drawn again. update() first carries the records over to the new
 * renderer list, then refreshes how long each has stood still, and only then decides whether to
 * choose the set anew. Between choices the inStage flags stay as they were. The three spans run in
 * parallel, one entry per renderer.
 */
#include "platform/render/StillShadowCasters.h"

#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace platform {

namespace {

// The same bits draw the same shadow; a matrix that merely compares equal might not.
bool sameMatrix(const Mat4& a, const Mat4& b) { return std::memcmp(a.m, b.m, sizeof a.m) == 0; }

}  // namespace

bool StillShadowCasters::update(std::span<const MeshRenderer* const> renderers, std::span<const Mat4> worldMatrices,
                                std::span<const unsigned char> casts, const Mat4& sun) {
    ++frame_;
    bool stageBroken = !sunKnown_ || !sameMatrix(sun, sun_);
    sun_ = sun;
    sunKnown_ = true;
    // followRenderers() stands left of the || so that it runs even when the sun has already broken
    // the stage: the loop below indexes records_ in the new order.
    if (!std::equal(renderers.begin(), renderers.end(), renderers_.begin(), renderers_.end()))
        stageBroken = followRenderers(renderers) || stageBroken;
    bool someoneMayJoin = false;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        Record& record = records_[i];
        const bool still = standsStill(record, *renderers[i], worldMatrices[i]);
        if (record.inStage && !still) markRestless(record.kind);
        if (record.inStage && (!still || !casts[i])) stageBroken = true;
        if (!record.inStage && !record.restless && casts[i] && record.stillFrames >= joinFrames)
            someoneMayJoin = true;
    }
    // A broken stage is chosen again at once, but newcomers wait: with the stage chosen in frame
    // 40, a caster ready in frame 50 joins in frame 70, unless a break comes first.
    const bool redraw = stageBroken || (someoneMayJoin && frame_ - stageFrame_ >= joinFrames);
    if (redraw) chooseStage(casts);
    return redraw;
}

bool StillShadowCasters::standsStill(Record& record, const MeshRenderer& renderer, const Mat4& worldMatrix) {
    const Mesh* mesh = renderer.mesh().get();
    const Kind kind{mesh, renderer.material().get()};
    // A new record has stillFrames -1, so its first frame counts as a change and sets it to 0.
    const bool still = record.stillFrames >= 0 && record.kind == kind && record.meshVersion == mesh->version() &&
                       sameMatrix(record.worldMatrix, worldMatrix);
    if (still) {
        ++record.stillFrames;
    } else {
        record.kind = kind;
        record.meshVersion = mesh->version();
        record.worldMatrix = worldMatrix;
        record.stillFrames = 0;
    }
    return still;
}

bool StillShadowCasters::followRenderers(std::span<const MeshRenderer* const> renderers) {
    std::unordered_map<const MeshRenderer*, Record> before;
    before.reserve(renderers_.size());
    for (std::size_t i = 0; i < renderers_.size(); ++i) before.emplace(renderers_[i], records_[i]);
    renderers_.assign(renderers.begin(), renderers.end());
    records_.assign(renderers.size(), Record{});
    std::size_t stageFound = 0;
    for (std::size_t i = 0; i < renderers_.size(); ++i) {
        auto found = before.find(renderers_[i]);
        if (found != before.end()) {
            records_[i] = found->second;
        } else {
            const Kind kind{renderers_[i]->mesh().get(), renderers_[i]->material().get()};
            records_[i].restless = restlessKinds_.contains(kind);
        }
        if (records_[i].inStage) ++stageFound;
    }
    // Only the stage's losses matter here: of a stage of 5, finding 4 again means one left, while
    // other renderers may come and go freely.
    return stageFound != stageSize_;
}

void StillShadowCasters::markRestless(Kind kind) {
    if (!restlessKinds_.insert(kind).second) return;
    for (Record& record : records_)
        if (record.kind == kind) record.restless = true;
}

void StillShadowCasters::chooseStage(std::span<const unsigned char> casts) {
    stageSize_ = 0;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        Record& record = records_[i];
        // A caster that moved this frame has stillFrames 0, so it drops out here without separate
        // removal.
        record.inStage = casts[i] && !record.restless && record.stillFrames >= joinFrames;
        if (record.inStage) ++stageSize_;
    }
    stageFrame_ = frame_;
}

}  // namespace platform
