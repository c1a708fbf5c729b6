#include "platform/animation/AnimationClip.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace platform {

namespace {

float checkedLength(float length) {
    if (length > 0 && std::isfinite(length)) return length;
    Log::error("animation clip length " + std::to_string(length) + " is not a positive number of seconds; using " +
               std::to_string(AnimationClip::shortestLength));
    return AnimationClip::shortestLength;
}

// fmod's remainder is exact: playingTime less a whole number of lengths, to the last bit. While
// that number of rounds and the length (a float) fit in a double's 53 bits together, their
// product is exact, and so is the difference, which is the remainder itself; so for the times a
// loop reaches in play, a division and a product give fmod's result at a fraction of its cost.
// The rounded quotient has the exact one's whole part: rounding never falls below a whole number
// the exact quotient reaches, and a time just short of a round's end lies further below it (at
// least a spacing of doubles there) than the half spacing of quotients near that number covers.
double loopedTime(double playingTime, double length) {
    constexpr double exactRounds = 0x1p28;
    if (playingTime >= 0 && playingTime < exactRounds * length) {
        const auto rounds = static_cast<std::int64_t>(playingTime / length);
        return playingTime - static_cast<double>(rounds) * length;
    }
    double within = std::fmod(playingTime, length);
    if (within < 0) within += length;
    return within;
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
    return static_cast<float>(loopedTime(playingTime, length_));
}

}  // namespace platform
