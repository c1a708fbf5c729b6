/*
 * Writes timed poses into animation tracks. make() checks the keys, then takes them in pairs and
 * adds the in-betweens before the later key, so that times ascend. Tracks are looked up by the
 * skeleton's joint names.
 */
#include "content/clips/PoseClip.h"

#include "platform/core/Log.h"

#include <cmath>
#include <string>

namespace content {

namespace {

// No keys or mixed skeletons stop the build, while a badly timed key is reported and still used.
// Skeletons are compared by address, so two equal copies count as different.
bool keysFit(float length, const std::vector<PoseKey>& keys) {
    if (keys.empty()) {
        platform::Log::error("pose clip has no keys; it will not move the model");
        return false;
    }
    float previous = 0;
    for (const PoseKey& key : keys) {
        if (key.time < previous || key.time > length) {
            platform::Log::warning("pose clip key at " + std::to_string(key.time) +
                                   " s is out of order or past the clip's " + std::to_string(length) + " s");
        }
        if (&key.pose.skeleton() != &keys.front().pose.skeleton()) {
            platform::Log::error("pose clip mixes poses of two skeletons; it will not move the model");
            return false;
        }
        previous = key.time;
    }
    return true;
}

void addKey(platform::AnimationClip& clip, const PoseKey& key) {
    const Skeleton& skeleton = key.pose.skeleton();
    for (int j = 0; j < skeleton.jointCount(); ++j)
        clip.track(skeleton.joint(j).name).rotationKey(key.time, key.pose.rotation(j));
    clip.track(skeleton.joint(0).name).positionKey(key.time, key.pose.rootPosition());
    if (auto grip = key.pose.gripPosition()) clip.track(skeleton.grip()->name).positionKey(key.time, *grip);
}

void addInBetweens(platform::AnimationClip& clip, const PoseKey& from, const PoseKey& to) {
    // A gap of 0.25 s gives ceil(7.5) = 8 steps and 7 in-betweens, since make() writes both ends.
    // A gap of 0.03 s rounds up to one step and gets none.
    const int steps = static_cast<int>(std::ceil((to.time - from.time) / PoseClip::inBetweenStep));
    for (int k = 1; k < steps; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(steps);
        addKey(clip, {from.time + (to.time - from.time) * t, Pose::between(from.pose, to.pose, t).keepAboveGround()});
    }
}

}  // namespace

std::shared_ptr<const platform::AnimationClip> PoseClip::make(float length, platform::WrapMode wrap,
                                                              const std::vector<PoseKey>& keys) {
    auto clip = std::make_shared<platform::AnimationClip>(length, wrap);
    // After a failed check the caller gets a clip without keys, not a null pointer.
    if (!keysFit(clip->length(), keys)) return clip;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (k > 0) addInBetweens(*clip, keys[k - 1], keys[k]);
        addKey(*clip, keys[k]);
    }
    return clip;
}

}  // namespace content
