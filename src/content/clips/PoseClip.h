#pragma once

#include "content/clips/Pose.h"
#include "platform/animation/AnimationClip.h"

#include <memory>
#include <vector>

namespace content {

struct PoseKey {
    float time;
    Pose pose;
};

// Turns a sequence of poses into a clip. Every key poses every joint, the first joint's
// place and the grip node, so whichever clip played before, each clip shows exactly its
// own poses: no part keeps a stale angle from a clip that has stopped. Between two given
// poses it adds in-betweens at least every inBetweenStep seconds, each raised just out of
// the ground where needed, because swinging the joints between two standing poses would
// otherwise dip the feet into the pitch.
class PoseClip {
public:
    static constexpr float inBetweenStep = 1.0f / 30.0f;

    // Keys in time order within [0, length]; a loop's last key should repeat its first.
    static std::shared_ptr<const platform::AnimationClip> make(float length, platform::WrapMode wrap,
                                                               const std::vector<PoseKey>& keys);
};

}  // namespace content
