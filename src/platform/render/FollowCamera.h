#pragma once

#include "platform/core/Component.h"

namespace platform {

class Transform;

// Keeps its object behind and above a target, looking at it: `distance` back along the
// target's facing (its turn about the vertical) and `height` above it. The camera swings
// round to the target's facing and rises or sinks to its height smoothly, at `damping` per
// second (0 snaps at once), while keeping up with the target's ground position every frame.
//
// Moved once a frame by the RenderWorld after every late update, so it sees where the
// game left its target that frame. A destroyed target is dropped.
class FollowCamera : public Component {
public:
    Transform* target() const { return target_; }
    // nullptr stops following and leaves the camera where it is.
    void setTarget(Transform* target) { target_ = target; }
    float distance() const { return distance_; }
    // Not negative.
    void setDistance(float distance);
    float height() const { return height_; }
    void setHeight(float height);
    float damping() const { return damping_; }
    // Not negative.
    void setDamping(float perSecond);

    // Engine side: one frame of deltaTime game seconds.
    void follow(float deltaTime);

protected:
    void onAttach() override;
    void onDetach() override;

private:
    bool acceptable(const char* what, float value, bool mayBeNegative) const;

    Transform* target_ = nullptr;
    float distance_ = 10;
    float height_ = 5;
    float damping_ = 3;
};

}  // namespace platform
