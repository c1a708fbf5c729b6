#include "platform/render/StillShadowCasters.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace platform {

namespace {

// The same bits draw the same shadow; a matrix that merely compares equal might not.
bool sameMatrix(const Mat4& a, const Mat4& b) { return std::memcmp(a.m, b.m, sizeof a.m) == 0; }

}  // namespace

bool StillShadowCasters::update(std::span<const MeshRenderer* const> renderers, std::span<const Mesh* const> meshes,
                                std::span<const Mat4> worldMatrices, std::span<const unsigned char> casts,
                                const Mat4& sun) {
    ++frame_;
    bool stageBroken = !sunKnown_ || !sameMatrix(sun, sun_);
    sun_ = sun;
    sunKnown_ = true;
    if (!std::equal(renderers.begin(), renderers.end(), renderers_.begin(), renderers_.end()))
        stageBroken = followRenderers(renderers) || stageBroken;
    bool someoneMayJoin = false;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        Record& record = records_[i];
        const bool still = record.stillFrames >= 0 && record.mesh == meshes[i] &&
                           sameMatrix(record.worldMatrix, worldMatrices[i]);
        if (still) {
            ++record.stillFrames;
        } else {
            record.mesh = meshes[i];
            record.worldMatrix = worldMatrices[i];
            record.stillFrames = 0;
        }
        if (record.inStage && (!still || !casts[i])) stageBroken = true;
        if (!record.inStage && casts[i] && record.stillFrames >= joinFrames) someoneMayJoin = true;
    }
    const bool redraw = stageBroken || (someoneMayJoin && frame_ - stageFrame_ >= joinFrames);
    if (redraw) chooseStage(casts);
    return redraw;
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
        if (found == before.end()) continue;
        records_[i] = found->second;
        if (records_[i].inStage) ++stageFound;
    }
    return stageFound != stageSize_;
}

void StillShadowCasters::chooseStage(std::span<const unsigned char> casts) {
    stageSize_ = 0;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        Record& record = records_[i];
        record.inStage = casts[i] && record.stillFrames >= joinFrames;
        if (record.inStage) ++stageSize_;
    }
    stageFrame_ = frame_;
}

}  // namespace platform
