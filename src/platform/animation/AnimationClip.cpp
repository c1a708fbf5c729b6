#include "platform/animation/AnimationClip.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

namespace {

float checkedLength(float length) {
    if (length > 0 && std::isfinite(length)) return length;
    Log::error("animation clip length " + std::to_string(length) + " is not a positive number of seconds; using " +
               std::to_string(AnimationClip::shortestLength));
    return AnimationClip::shortestLength;
}

}  // namespace

AnimationClip::AnimationClip(float length, WrapMode wrapMode) : length_(checkedLength(length)), wrapMode_(wrapMode) {}

AnimationTrack& AnimationClip::track(std::string_view nodeName) {
    for (AnimationTrack& t : tracks_)
        if (t.nodeName() == nodeName) return t;
    return tracks_.emplace_back(std::string(nodeName));
}

float AnimationClip::sampleTime(double playingTime) const {
    if (wrapMode_ != WrapMode::Loop) return static_cast<float>(std::clamp(playingTime, 0.0, double(length_)));
    double within = std::fmod(playingTime, double(length_));
    if (within < 0) within += length_;
    return static_cast<float>(within);
}

}  // namespace platform
