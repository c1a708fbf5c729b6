#pragma once

#include "content/clips/ClipSet.h"

namespace content {

// The three warm-ups a footballer runs through before a match, all looping: high knees on
// the spot, a slow side stretch with an arm over the head, and jumping jacks.
class WarmUpClips {
public:
    static constexpr const char* highKnees = "WarmUpHighKnees";
    static constexpr const char* sideStretch = "WarmUpSideStretch";
    static constexpr const char* jumpingJacks = "WarmUpJumpingJacks";

    static const ClipSet& get();
};

}  // namespace content
