#pragma once

#include "match/SceneObjectRef.h"
#include "platform/core/Behaviour.h"

#include <deque>

namespace game {

class ComputerKickOffTaker;
class MatchBall;
class MatchScoreDisplay;

// The trigger behind the computer's goal line: a goal for the human's team. Play and the
// period stop the moment the ball is in, the goal camera cuts in and the crowd roars; 1.2
// seconds after the entry the goal counts, the human's side celebrates and the ball goes
// back to the centre spot; 7 seconds later the computer's striker kicks off by himself.
//
// Every entry runs the whole chain of its own; a count more than 1 second after the last
// one is another goal, one within that second is not. An entry that came before the last
// count (the ball still bouncing about in the net while that goal was being counted) is that
// same goal, however late its own count comes.
class ComputerGoalTrigger : public platform::Behaviour {
public:
    static constexpr float roarDelay = 0.2f;
    static constexpr float countDelay = 1.0f;  // after the roar
    static constexpr float sameGoalWindow = 1.0f;
    static constexpr float kickOffDelay = 7.0f;
    static constexpr float goalCameraFieldOfView = 30.0f;

    // The computer's goalkeeper; kept for the scene, the goal needs nothing of him.
    SceneObjectRef keeper;
    // The match ball's script, found when the scene starts.
    MatchBall* matchBall = nullptr;
    // Kept for the scene; this goal's camera does not follow anything.
    float cameraDistance = 60;
    // Shown from the entry until the goal counts.
    SceneObjectRef computerGoalCamera;
    // The striker who kicks off after the goal; empty while the computer's team is not in
    // the scene, and then play simply goes live again.
    ComputerKickOffTaker* kickOffTaker = nullptr;
    // A half that ends meanwhile leaves the kick-off to the dialogs' buttons.
    SceneObjectRef halfTimeDialog;
    SceneObjectRef matchEndDialog;
    // The button dispatcher whose score texts show the new score; none in a scene without
    // menus.
    MatchScoreDisplay* buttonActions = nullptr;
    // Game clock when the last goal counted.
    float lastTriggerTime = 0;

    ComputerGoalTrigger();

    void start() override;
    void onTriggerEnter(platform::Collider& other) override;

    // The three steps of a goal, called by name one after the other.
    void playGoalRoar();
    void countGoalUnlessRepeated();
    void restartPlay();

private:
    void countGoal();
    bool halfHasEnded() const;

    // Game clock of each entry whose count has not come yet, oldest first: the counts come in
    // the order of the entries, each the same time after its own.
    std::deque<float> entriesAwaitingCount_;
};

}  // namespace game
