#pragma once

#include "content/clips/ClipSet.h"
#include "match/ClipNames.h"

namespace content {

// Every clip an outfield player plays, under the names the game plays them by. Kicks
// strike 0.3 s in, when the pass and shot sequences release the ball; the corner kick
// strikes at 0.95 s, when the corner sequence does; the throw-in starts holding the ball
// over the head (the game holds it there at time 0) and lets go at 0.56 s.
class OutfieldClips : public game::OutfieldClipNames {
public:
    static constexpr float runCycle = 0.7f;
    static constexpr float kickStrike = 0.3f;
    static constexpr float cornerStrike = 0.95f;
    static constexpr float throwRelease = 0.56f;

    static const ClipSet& get();
};

}  // namespace content
