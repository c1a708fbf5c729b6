#pragma once

#include "content/clips/ClipSet.h"

namespace content {

// The crowd's reactions. The crowd picks a new one whenever its clip has ended, so every
// reaction plays once, a few seconds long (lengths differ, so the stands drift out of step),
// and starts and ends on the same resting pose, so one reaction follows another smoothly.
class CrowdClips {
public:
    static constexpr const char* idle = "idle";
    static constexpr const char* applause = "applause";
    static constexpr const char* applauseOverhead = "applause2";
    static constexpr const char* armsUpHops = "celebration";
    static constexpr const char* scarfWave = "celebration2";
    static constexpr const char* armPumps = "celebration3";

    static const ClipSet& get();
};

}  // namespace content
