#pragma once

#include "match/ClipNames.h"
#include "platform/core/Behaviour.h"
#include "setpieces/GoalKickRules.h"

namespace platform {
class ClipPlayer;
class GameObject;
class Rigidbody;
}  // namespace platform

namespace game {

class MatchBall;

// A goal kick, on the keeper object next to its Goalkeeper, disabled until the keeper hands
// over a ball it has held, or a ball goes out over the goal line to the keeper's side. On the
// first frame with the period running it puts the ball at rest on the spot and the keeper
// three behind it facing the other half; the keeper then runs up with the kick clip, strikes
// the ball 30 degrees up toward the other half at the clip's halfway mark and hands back to
// its Goalkeeper at the hand-back mark. Play goes live a second after the strike. Nothing
// happens while the period is stopped: a kick that waits resumes when it runs again.
class GoalKick : public platform::Behaviour {
public:
    static constexpr float keeperBehindSpot = 3.0f;
    static constexpr float runUpSpeed = 2.2f;
    static constexpr float strikeMark = 0.5f;
    static constexpr float liftDegrees = 30.0f;
    static constexpr float kickImpulse = 2000.0f;
    static constexpr float restartDelay = 1.0f;
    static constexpr const char* restartCall = "restartPlay";

    // The ball is on the spot and the run-up is under way.
    bool ballPlaced = false;
    // The ball has been struck in this kick.
    bool ballKicked = false;
    // The spot, set when the scene starts the kick.
    platform::Vec3 goalKickSpot;
    // The match ball and its script, found when the scene starts the kick.
    platform::GameObject* theBall = nullptr;
    MatchBall* matchBall = nullptr;

    // Play goes live: called by name a second after the strike, whether or not the kick
    // is still enabled.
    void restartPlay();

    // Finds the ball, its body and the model's clips.
    void start() override;
    void update() override;

protected:
    explicit GoalKick(const GoalKickRules& rules);

private:
    void placeBallAndKeeper();
    void runUpAndKick();
    void strike();
    void handBack();
    void stopTheBall();
    bool playing(const char* clip) const;

    const GoalKickRules& rules_;
    platform::ClipPlayer* clips_ = nullptr;
    platform::Rigidbody* ballBody_ = nullptr;
};

}  // namespace game
