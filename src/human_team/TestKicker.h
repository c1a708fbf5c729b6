#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Sequence.h"

namespace platform {
class ClipPlayer;
class GameObject;
class Input;
}  // namespace platform

namespace game {

class MatchBall;

// A practice kicker for trying shots without a match: while the key K is held it starts a
// shot in every frame, the human's shot with this object as the shooter, so each one kicks
// the ball along the kicker's facing 0.3 seconds after it began, wherever the ball is by
// then. The push is 5000 per unit of lift; only the wind-up gives lift (0.3) and every kick
// takes it back to 0, so a kick pushes with 1500 and rises 4.5 degrees while a newer shot
// is winding up, and with nothing once the key is up and the last wind-up has been spent.
// Starting one shot per frame, a held key kicks more often the higher the frame rate.
class TestKicker : public platform::Behaviour {
public:
    static constexpr float kickPowerPerLift = 5000.0f;

    // Lift of the pending kick; 0.3 while a shot winds up, 0 once a kick has gone.
    float progress = 0;
    platform::GameObject* theBall = nullptr;
    MatchBall* theMatchBall = nullptr;

    // The shot: wind-up, 0.3 seconds, then the kick.
    platform::Sequence kickSequence();

    // Finds the ball tagged "MatchBall", the keys and the kicker's own model.
    void start() override;
    void update() override;

private:
    const platform::Input* input_ = nullptr;
    platform::ClipPlayer* clips_ = nullptr;
};

}  // namespace game
