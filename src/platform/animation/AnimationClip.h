#pragma once

#include "platform/animation/AnimationTrack.h"

#include <deque>
#include <string>
#include <string_view>

namespace platform {

// What a clip does at its end. Loop: starts over and never ends, so its normalized time
// grows past 1. Once: stops and rewinds, so it is no longer playing. Clamp: stays playing,
// held on its last pose.
enum class WrapMode { Loop, Once, Clamp };

// A keyframed clip for a rig of rigid parts: a length, a wrap mode and one track per part.
// Clips are shared data: build one, then hand it to every model as
// std::shared_ptr<const AnimationClip>, so the 22 players share one set.
class AnimationClip {
public:
    // A length that is not a positive number is logged and replaced by shortestLength,
    // so the clip still plays (as a single pose) instead of dividing by zero.
    AnimationClip(float length, WrapMode wrapMode);

    static constexpr float shortestLength = 1.0f / 60.0f;

    float length() const { return length_; }
    WrapMode wrapMode() const { return wrapMode_; }

    // The track of that part, made on first ask; a reference stays valid as more tracks
    // are added.
    AnimationTrack& track(std::string_view nodeName);
    const std::deque<AnimationTrack>& tracks() const { return tracks_; }

    // The time within the clip that a playing time shows: wrapped for a loop, held within
    // [0, length] otherwise.
    float sampleTime(double playingTime) const;

private:
    float length_;
    WrapMode wrapMode_;
    std::deque<AnimationTrack> tracks_;
};

}  // namespace platform
