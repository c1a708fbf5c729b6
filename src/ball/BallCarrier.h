#pragma once

namespace game {

// What the ball asks of the behaviour of the player who dribbles it: whether that player is
// on the move this frame, which makes the ball roll under its feet. The human's outfield
// player answers it, and so does the computer's defender role (for a holder tagged
// "ComputerPlayer"); the ball asks only holders with those two tags. Kept here, beside the
// ball, so that the ball never needs to know the teams that carry it.
class BallCarrier {
public:
    virtual bool carrierIsMoving() const = 0;

protected:
    ~BallCarrier() = default;
};

}  // namespace game
