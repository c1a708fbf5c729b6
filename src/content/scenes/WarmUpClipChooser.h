#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class ClipPlayer;
class ParameterAnimator;
}  // namespace platform

namespace content {

// The warm-up model's animation graph: it reads the three warm-up parameters of the
// model's animator ("warmup1" to "warmup3") and plays the warm-up of the heaviest one
// above zero (high knees, the side stretch, jumping jacks), or stands idle when all three
// are zero. Runs in late update, after the switch has set this frame's values.
class WarmUpClipChooser : public platform::Behaviour {
public:
    // The clip the parameters ask for.
    static const char* clipFor(const platform::ParameterAnimator& animator);

    // Finds the animator and the clip player on its own object.
    void start() override;
    void lateUpdate() override;

private:
    platform::ParameterAnimator* animator_ = nullptr;
    platform::ClipPlayer* clips_ = nullptr;
};

}  // namespace content
