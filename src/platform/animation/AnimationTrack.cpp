#include "platform/animation/AnimationTrack.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Where a key at `time` goes: after the keys at the same time, so a second key at one
// instant makes a step.
template <class Key>
std::size_t insertInTimeOrder(std::vector<Key>& keys, Key key) {
    auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float t, const Key& k) { return t < k.time; });
    const auto index = at - keys.begin();
    keys.insert(at, key);
    return static_cast<std::size_t>(index);
}

// The index of the first key later than `time` (keys.size() when there is none), looked for
// first where the cursor points and just after it. Only that index has the key before it at
// or before `time` and itself after it, so what the cursor finds is what a search finds.
template <class Key>
std::size_t firstKeyAfter(const std::vector<Key>& keys, float time, std::uint32_t& cursor) {
    auto isFirstAfter = [&](std::size_t after) {
        return (after == 0 || keys[after - 1].time <= time) && (after == keys.size() || time < keys[after].time);
    };
    if (cursor <= keys.size() && isFirstAfter(cursor)) return cursor;
    if (cursor < keys.size() && isFirstAfter(cursor + 1)) return ++cursor;
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    cursor = static_cast<std::uint32_t>(after - keys.begin());
    return cursor;
}

// How far `time` lies from the key before `after` to that key; outside the keys, where both
// ends are the nearest key, 0.
template <class Key>
float fractionToward(const std::vector<Key>& keys, std::size_t after, float time) {
    if (after == 0 || after == keys.size()) return 0;
    const Key& a = keys[after - 1];
    const Key& b = keys[after];
    return (time - a.time) / (b.time - a.time);
}

}  // namespace

bool AnimationTrack::acceptsKeyTime(float time) const {
    if (std::isfinite(time)) return true;
    Log::error("animation key for part '" + nodeName_ + "' has no valid time; key left out");
    return false;
}

AnimationTrack& AnimationTrack::rotationKey(float time, Quat rotation) {
    if (acceptsKeyTime(time)) refreshArcsAround(insertInTimeOrder(rotations_, RotationKey{time, rotation.normalized()}));
    return *this;
}

AnimationTrack& AnimationTrack::positionKey(float time, Vec3 position) {
    if (acceptsKeyTime(time)) insertInTimeOrder(positions_, PositionKey{time, position});
    return *this;
}

// A new key changes the arcs into it and out of it, and the held first or last key.
void AnimationTrack::refreshArcsAround(std::size_t insertedKey) {
    const std::size_t last = rotations_.size() - 1;
    auto arcInto = [&](std::size_t after) {
        const std::size_t from = after == 0 ? 0 : after - 1;
        const std::size_t to = std::min(after, last);
        return RotationArc::between(rotations_[from].rotation, rotations_[to].rotation);
    };
    if (arcs_.empty()) arcs_.emplace_back();
    arcs_.insert(arcs_.begin() + static_cast<std::ptrdiff_t>(insertedKey + 1), RotationArc{});
    for (const std::size_t after : {std::size_t{0}, insertedKey, insertedKey + 1, last + 1})
        arcs_[after] = arcInto(after);
}

Quat AnimationTrack::rotationAt(float time) const {
    KeyCursor fresh;
    return rotationAt(time, fresh);
}

Vec3 AnimationTrack::positionAt(float time) const {
    KeyCursor fresh;
    return positionAt(time, fresh);
}

Quat AnimationTrack::rotationAt(float time, KeyCursor& cursor) const {
    if (rotations_.empty()) return Quat::identity();
    const std::size_t after = firstKeyAfter(rotations_, time, cursor.rotation);
    return arcs_[after].at(fractionToward(rotations_, after, time));
}

Vec3 AnimationTrack::positionAt(float time, KeyCursor& cursor) const {
    if (positions_.empty()) return Vec3::zero();
    const std::size_t after = firstKeyAfter(positions_, time, cursor.position);
    const std::size_t from = after == 0 ? 0 : after - 1;
    const std::size_t to = std::min(after, positions_.size() - 1);
    return Vec3::lerp(positions_[from].position, positions_[to].position, fractionToward(positions_, after, time));
}

}  // namespace platform
