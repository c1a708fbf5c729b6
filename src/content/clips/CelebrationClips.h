#pragma once

#include "content/clips/ClipSet.h"
#include "match/ClipNames.h"

namespace content {

// The scorer's celebration: a joyful run with the arms up (the celebration moves the model
// forward for 90 % of it), then arms spread wide, then fist-pumping hops until the view
// cuts back. The game plays the three in a queue, so the first two end and the last loops.
class CelebrationClips : public game::CelebrationClipNames {
public:
    static const ClipSet& get();
};

}  // namespace content
