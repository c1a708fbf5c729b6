#pragma once

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct RotationKey {
    float time;
    Quat rotation;
};

struct PositionKey {
    float time;
    Vec3 position;
};

// Where one model's last lookups in a track found their keys. A clip mostly moves on by a
// frame at a time, so the next lookup tries there first; any cursor finds the same keys, so a
// fresh one is always right. Tracks are shared by many models, so each model keeps its own.
struct KeyCursor {
    std::uint32_t rotation = 0;
    std::uint32_t position = 0;
};

// Where a track puts its part at one time: only the kinds of key the track has are set.
struct PartPose {
    Quat rotation;
    Vec3 position;
};

// The keyframes of one rigid part of a model, the node named nodeName under the model.
// Keys hold the part's local rotation (slerped between keys) and, if the clip moves the
// part, its local position (lerped). Before the first key and after the last one the part
// holds that key's pose.
class AnimationTrack {
public:
    explicit AnimationTrack(std::string nodeName) : nodeName_(std::move(nodeName)) {}

    const std::string& nodeName() const { return nodeName_; }

    // Keys may be given in any order; each goes into its place in time. A key at a time
    // that is not a finite number is logged and left out. Both return the track for chaining.
    AnimationTrack& rotationKey(float time, Quat rotation);
    AnimationTrack& positionKey(float time, Vec3 position);

    bool hasRotation() const { return !rotations_.empty(); }
    bool hasPosition() const { return !positions_.empty(); }
    // A track without keys of that kind gives the identity rotation or the origin; the
    // player leaves such parts as they are instead of asking.
    Quat rotationAt(float time) const;
    Vec3 positionAt(float time) const;
    Quat rotationAt(float time, KeyCursor& cursor) const;
    Vec3 positionAt(float time, KeyCursor& cursor) const;
    // Sets in `pose` what the track's keys give at that time, rotation and position as it has them.
    void sample(float time, KeyCursor& cursor, PartPose& pose) const {
        if (hasRotation()) pose.rotation = rotationAt(time, cursor);
        if (hasPosition()) pose.position = positionAt(time, cursor);
    }

private:
    bool acceptsKeyTime(float time) const;
    void refreshArcsAround(std::size_t insertedKey);

    std::string nodeName_;
    std::vector<RotationKey> rotations_;
    // The arc into each rotation key from the one before it, by the index of the later key:
    // arcs_[0] holds the first key and arcs_[n] the last, so the first key after a time
    // names the arc to follow.
    std::vector<RotationArc> arcs_;
    std::vector<PositionKey> positions_;
};

}  // namespace platform
