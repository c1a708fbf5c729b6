#pragma once

#include "content/clips/ClipSet.h"
#include "match/ClipNames.h"

namespace content {

// Every clip a goalkeeper plays. The goal kick (GoalKick) is a run-up
// that strikes at half its length, where the goal kick kicks the ball while moving the
// keeper forward until then; the dives fly to the keeper's own left (-x) or right (+x),
// the side it slides to. Wherever the hands are, the "Hand" node (where a caught ball
// sits) is kept between them.
class GoalkeeperClips : public game::GoalkeeperClipNames {
public:
    // The run-up covers 2.2 × half this at the goal kick's pace: from 3 behind the ball to
    // just behind it.
    static constexpr float goalKickLength = 2.4f;

    static const ClipSet& get();
};

}  // namespace content
