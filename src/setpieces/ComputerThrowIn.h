#pragma once

#include "setpieces/ThrowIn.h"

namespace game {

// The computer's midfielders' part in a throw-in. The computer throws at once, to one of its
// three support players chosen at random, turning to face his place as the throw starts.
class ComputerThrowIn : public ThrowIn {
public:
    // A thrower further than this from the spot is put on it.
    static constexpr float spotReach = 0.5f;

    ComputerThrowIn();

private:
    void takeSetPiece() override;
    void aimTheThrow() override;
};

}  // namespace game
