#pragma once

#include "content/clips/ClipSet.h"
#include "match/ClipNames.h"

namespace content {

// The crowd's reactions. The crowd picks a new one whenever its clip has ended, so every
// reaction plays once, a few seconds long (lengths differ, so the stands drift out of step),
// and starts and ends on the same resting pose, so one reaction follows another smoothly.
class CrowdClips : public game::CrowdClipNames {
public:
    static const ClipSet& get();
};

}  // namespace content
