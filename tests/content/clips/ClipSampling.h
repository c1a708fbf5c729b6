#pragma once

#include "content/models/Skeleton.h"
#include "platform/animation/AnimationClip.h"

#include <string>
#include <vector>

// Reads a clip the way a model shows it, without an engine: each joint's rotation and the
// first joint's place at time t, and from them where a point of a joint lies in the model.
class ClipSampling {
public:
    ClipSampling(const platform::AnimationClip& clip, const content::Skeleton& skeleton)
        : clip_(clip), skeleton_(skeleton) {}

    platform::Vec3 pointAt(float t, int joint, platform::Vec3 point) const {
        std::vector<platform::Quat> rotations;
        for (const auto& j : skeleton_.joints())
            rotations.push_back(track(j.name) ? track(j.name)->rotationAt(t) : platform::Quat::identity());
        const auto* rootTrack = track(skeleton_.joint(0).name);
        const platform::Vec3 root =
            rootTrack && rootTrack->hasPosition() ? rootTrack->positionAt(t) : skeleton_.joint(0).pivot;
        return skeleton_.pointInModel(joint, point, rotations, root);
    }

    const platform::AnimationTrack* track(const std::string& name) const {
        for (const auto& t : clip_.tracks())
            if (t.nodeName() == name) return &t;
        return nullptr;
    }

    // The time within the clip at which the point moves fastest along +z, sampled finely.
    float fastestForwardAt(int joint, platform::Vec3 point) const {
        constexpr float step = 1.0f / 240.0f;
        const int steps = static_cast<int>(clip_.length() / step);
        float best = 0, bestSpeed = -1e9f;
        platform::Vec3 previous = pointAt(0, joint, point);
        for (int k = 1; k <= steps; ++k) {
            const platform::Vec3 now = pointAt(step * static_cast<float>(k), joint, point);
            const float speed = (now.z - previous.z) / step;
            if (speed > bestSpeed) {
                bestSpeed = speed;
                best = step * (static_cast<float>(k) - 0.5f);
            }
            previous = now;
        }
        return best;
    }

    // Sample times spread over the clip, both ends included.
    std::vector<float> times(int count) const {
        std::vector<float> out;
        for (int k = 0; k < count; ++k)
            out.push_back(clip_.length() * static_cast<float>(k) / static_cast<float>(count - 1));
        return out;
    }

private:
    const platform::AnimationClip& clip_;
    const content::Skeleton& skeleton_;
};
