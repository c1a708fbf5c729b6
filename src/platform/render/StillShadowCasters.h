#pragma once

#include "platform/core/Mat4.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace platform {

class Material;
class Mesh;
class MeshRenderer;

// Decides which shadow casters make up the stage: the ones that have stood still long enough
// to be drawn into a shadow map once and kept, so that a frame draws only the casters that
// move on top of a copy of it. The stands, the goals and the boards join it within half a
// second of a scene's start; the players, the ball and the crowd stay out.
//
// The stage must be drawn again when one of its casters moves (or its mesh changes shape),
// changes mesh, leaves or stops casting, or the sun moves: a kept map would show it where it
// was. Casters that have come to rest join when it is next drawn, and it is drawn again for
// them at most every joinFrames. A caster that moved once it was in the stage, and every
// caster of the same mesh and material, stay out for good: the crowd and the teams are many
// copies of a few kinds, each still between its moves, and letting each copy in until it
// moved would draw the stage again for every one of them.
class StillShadowCasters {
public:
    // Frames a caster must stand still before it joins the stage.
    static constexpr int joinFrames = 30;

    // Once a frame, with every visible renderer in a steady order and, for each, its world
    // matrix and whether it casts a shadow at all. True when the stage must be drawn again
    // with the casters inStage() now names.
    bool update(std::span<const MeshRenderer* const> renderers, std::span<const Mat4> worldMatrices,
                std::span<const unsigned char> casts, const Mat4& sun);
    // Whether the renderer at this place in the last update's lists is drawn in the stage.
    bool inStage(std::size_t index) const { return records_[index].inStage; }
    std::size_t stageSize() const { return stageSize_; }

private:
    // A caster's mesh and material: copies of one kind are taken to move alike.
    using Kind = std::pair<const Mesh*, const Material*>;
    struct Record {
        Kind kind{};
        std::uint64_t meshVersion = 0;
        Mat4 worldMatrix;
        int stillFrames = -1;  // -1: not seen before
        bool inStage = false;
        bool restless = false;  // it or one of its kind moved out of the stage
    };
    // Brings the record up to the renderer's mesh and placement; false if either changed.
    static bool standsStill(Record& record, const MeshRenderer& renderer, const Mat4& worldMatrix);
    // Follows the renderers to their new places after some joined, left or changed batch;
    // true when a renderer of the stage is gone.
    bool followRenderers(std::span<const MeshRenderer* const> renderers);
    void markRestless(Kind kind);
    void chooseStage(std::span<const unsigned char> casts);

    std::vector<const MeshRenderer*> renderers_;  // as in the last update
    std::vector<Record> records_;                 // by renderer, as in renderers_
    std::set<Kind> restlessKinds_;
    std::size_t stageSize_ = 0;
    Mat4 sun_;
    bool sunKnown_ = false;
    std::uint64_t frame_ = 0;
    std::uint64_t stageFrame_ = 0;  // when the stage was last chosen
};

}  // namespace platform
