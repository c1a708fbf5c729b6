#include "platform/animation/AnimationTrack.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Where a key at `time` goes: after the keys at the same time, so a second key at one
// instant makes a step.
template <class Key>
void insertInTimeOrder(std::vector<Key>& keys, Key key) {
    auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float t, const Key& k) { return t < k.time; });
    keys.insert(at, key);
}

// The pair of keys around `time` and how far between them it lies; outside the keys
// both ends are the nearest key.
struct Span {
    std::size_t from;
    std::size_t to;
    float fraction;
};

template <class Key>
Span spanAt(const std::vector<Key>& keys, float time) {
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key& k) { return t < k.time; });
    if (after == keys.begin()) return {0, 0, 0};
    if (after == keys.end()) return {keys.size() - 1, keys.size() - 1, 0};
    const std::size_t to = static_cast<std::size_t>(after - keys.begin());
    const Key& a = keys[to - 1];
    const Key& b = keys[to];
    return {to - 1, to, (time - a.time) / (b.time - a.time)};
}

}  // namespace

bool AnimationTrack::acceptsKeyTime(float time) const {
    if (std::isfinite(time)) return true;
    Log::error("animation key for part '" + nodeName_ + "' has no valid time; key left out");
    return false;
}

AnimationTrack& AnimationTrack::rotationKey(float time, Quat rotation) {
    if (acceptsKeyTime(time)) insertInTimeOrder(rotations_, RotationKey{time, rotation.normalized()});
    return *this;
}

AnimationTrack& AnimationTrack::positionKey(float time, Vec3 position) {
    if (acceptsKeyTime(time)) insertInTimeOrder(positions_, PositionKey{time, position});
    return *this;
}

Quat AnimationTrack::rotationAt(float time) const {
    if (rotations_.empty()) return Quat::identity();
    const Span s = spanAt(rotations_, time);
    return Quat::slerp(rotations_[s.from].rotation, rotations_[s.to].rotation, s.fraction);
}

Vec3 AnimationTrack::positionAt(float time) const {
    if (positions_.empty()) return Vec3::zero();
    const Span s = spanAt(positions_, time);
    return Vec3::lerp(positions_[s.from].position, positions_[s.to].position, s.fraction);
}

}  // namespace platform
