#pragma once

#include "content/clips/ClipSet.h"

namespace content {

// The scorer's celebration: a joyful run with the arms up (the celebration moves the model
// forward for 90 % of it), then arms spread wide, then fist-pumping hops until the view
// cuts back. The game plays the three in a queue, so the first two end and the last loops.
class CelebrationClips {
public:
    static constexpr const char* runWaving = "Anim_Soccer_happy_run_and_hand_move";
    static constexpr const char* armsSpread = "Anim_Soccer_happy_after_running";
    static constexpr const char* fistPumps = "Anim_Soccer_happy_after_running_02";

    static const ClipSet& get();
};

}  // namespace content
