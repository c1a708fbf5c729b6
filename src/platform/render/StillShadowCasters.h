#pragma once

#include "platform/core/Mat4.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class Mesh;
class MeshRenderer;

// Decides which shadow casters make up the stage: the ones that have stood still long enough
// to be drawn into a shadow map once and kept, so that a frame draws only the casters that
// move on top of a copy of it. The stands, the goals and the boards join it within half a
// second of a scene's start; the players and the ball stay out while they move.
//
// The stage must be drawn again when one of its casters moves, changes mesh, leaves or stops
// casting, or the sun moves: a kept map would show it where it was. Casters that have come to
// rest join when it is next drawn, and it is drawn again for them at most every joinFrames.
class StillShadowCasters {
public:
    // Frames a caster must stand still before it joins the stage.
    static constexpr int joinFrames = 30;

    // Once a frame, with every visible renderer in a steady order and, for each, its mesh, its
    // world matrix and whether it casts a shadow at all. True when the stage must be drawn
    // again with the casters inStage() now names.
    bool update(std::span<const MeshRenderer* const> renderers, std::span<const Mesh* const> meshes,
                std::span<const Mat4> worldMatrices, std::span<const unsigned char> casts, const Mat4& sun);
    // Whether the renderer at this place in the last update's lists is drawn in the stage.
    bool inStage(std::size_t index) const { return records_[index].inStage; }
    std::size_t stageSize() const { return stageSize_; }

private:
    struct Record {
        const Mesh* mesh = nullptr;
        Mat4 worldMatrix;
        int stillFrames = -1;  // -1: not seen before
        bool inStage = false;
    };
    // Follows the renderers to their new places after some joined, left or changed batch;
    // true when a renderer of the stage is gone.
    bool followRenderers(std::span<const MeshRenderer* const> renderers);
    void chooseStage(std::span<const unsigned char> casts);

    std::vector<const MeshRenderer*> renderers_;  // as in the last update
    std::vector<Record> records_;                 // by renderer, as in renderers_
    std::size_t stageSize_ = 0;
    Mat4 sun_;
    bool sunKnown_ = false;
    std::uint64_t frame_ = 0;
    std::uint64_t stageFrame_ = 0;  // when the stage was last chosen
};

}  // namespace platform
