#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

namespace platform {
class Transform;
}

namespace game {

class ComputerKickOffTaker;

// The computer's kick-off, on the striker who takes it. While the human has the kick-off the
// striker's home is where the scene put him; with the computer's turn it is the kick-off spot,
// and since a striker walks home while play is stopped, he walks to the spot. A second after he
// gets there he passes and play is live. This happens once per load of the match scene: the
// restart after the human scores is the goal trigger's business.
class ComputerKickOff : public platform::Behaviour {
public:
    // The striker counts as at the spot when nearer than this.
    static constexpr float arrivalDistance = 1.0f;
    // From arriving at the spot to the pass.
    static constexpr float kickOffDelay = 1.0f;

    // The striker; his position when the scene starts this is his home while the human has
    // the kick-off.
    platform::Transform* strikerNode = nullptr;
    // The striker's kick-off spot when the computer kicks off.
    platform::Transform* kickOffSpotNode = nullptr;
    // Where the two were when the scene started this.
    platform::Vec3 strikerHome;
    platform::Vec3 kickOffSpot;
    // The striker's behaviour, taken from strikerNode.
    ComputerKickOffTaker* striker = nullptr;

    ComputerKickOff();

    // The computer's kick-off: the striker's pass, and play is live with the period running.
    void kickOff();

    void start() override;
    // Sets the striker's home for whoever kicks off, and schedules the kick-off on arrival.
    void fixedUpdate() override;

private:
    void setStrikersHome();
    bool strikerIsOnTheSpot() const;

    // The kick-off has been scheduled in this scene; never cleared.
    bool kickOffScheduled = false;
};

}  // namespace game
