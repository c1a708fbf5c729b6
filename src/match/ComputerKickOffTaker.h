#pragma once

#include "platform/core/Vec3.h"

namespace game {

// The computer's player who restarts play from the centre spot: the kick-off of a half and
// the restart after the human scores. The strikers are such players. The kick-off and the
// goal's restart reach them through this, because the match flow comes before the players
// that play it.
class ComputerKickOffTaker {
public:
    virtual ~ComputerKickOffTaker() = default;
    // The kick-off pass, from wherever the ball is.
    virtual void playKickOffPass() = 0;
    // Where the taker goes, and waits, while play is stopped.
    virtual void setKickOffHome(platform::Vec3 home) = 0;
};

}  // namespace game
