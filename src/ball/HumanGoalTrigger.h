#pragma once

#include "match/SceneObjectRef.h"
#include "platform/core/Behaviour.h"

namespace game {

class MatchBall;
class MatchScoreDisplay;

// The trigger behind the human's goal line: a goal for the computer's team. Play and the
// period stop the moment the ball is in, the goal camera follows and the crowd roars; a
// second after the entry the goal counts, the computer's side celebrates and the ball goes
// back to the centre spot, where the human's kick-off taker waits for the kick-off button.
//
// Every entry runs the whole chain of its own; a count within 5 seconds of the last one is
// the same goal (the ball bouncing out of the net and back in).
class HumanGoalTrigger : public platform::Behaviour {
public:
    static constexpr float countDelay = 1.0f;
    static constexpr float sameGoalWindow = 5.0f;
    static constexpr float goalCameraDistance = 15.0f;
    static constexpr float goalCameraFieldOfView = 25.0f;

    // Game clock when the last goal counted.
    float lastTriggerTime = 0;
    // The human's goalkeeper; kept for the scene, the goal needs nothing of him.
    SceneObjectRef keeper;
    // The match ball's script, found when the scene starts.
    MatchBall* matchBall = nullptr;
    // Written to the log on each goal.
    float cameraDistance = 60;
    // Shown from the entry until the goal counts; it carries a camera and a follow camera.
    SceneObjectRef humanGoalCamera;
    // The button dispatcher whose score texts show the new score; none in a scene without
    // menus.
    MatchScoreDisplay* buttonActions = nullptr;
    // The human's kick-off taker, whose kick-off behaviour (HumanKickOff) restarts play;
    // empty while the human's team is not in the scene, and then play stays stopped.
    SceneObjectRef kickOffTakerObject;

    HumanGoalTrigger();

    void start() override;
    void onTriggerEnter(platform::Collider& other) override;

    // Counts the goal, called by name a second after each entry.
    void countGoalUnlessRepeated();

private:
    void showGoalCamera();
    void countGoal();
    void wakeKickOffTaker();
};

}  // namespace game
