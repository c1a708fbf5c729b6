#pragma once

#include "setpieces/CornerKick.h"

namespace game {

// The computer's midfielders' part in a corner kick. The computer takes its corners at once,
// to one of its three support players chosen at random when the kick starts: the taker turns
// to his place then and again just before the strike, looking at the ball in between.
class ComputerCornerKick : public CornerKick {
public:
    ComputerCornerKick();

private:
    void aimAndKick() override;
    platform::Sequence strike();
};

}  // namespace game
