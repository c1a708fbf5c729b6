/*
 * Counts a goal for the opponent's side. Entering the trigger shows the goal camera, roars and
 * stops the clock and play at once, then schedules Reset after countDelay. Unless the entry is a
 * repeat, Reset has the goal counted, the ball sent back and the kick-off taker enabled. Unlike
 * OGTController, nothing here sets the match flags again, so the restart waits for the taker.
 */
#include "ball/PGTController.h"

#include "ball/BallScript.h"
#include "ball/GoalCeleberationManager.h"
#include "ball/MatchBallLookup.h"
#include "hud_audio/AudioManager.h"
#include "match/GameManager.h"
#include "match/PlayerPosition.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"

#include <sstream>
#include <string>

namespace game {

namespace {
constexpr int celebrationOfTheComputersSide = 1;
}  // namespace

PGTController::PGTController() { registerCall("Reset", [this] { Reset(); }); }

// Looked up once and kept; the uses below check for null, so a goal still counts in a scene
// without the ball script.
void PGTController::start() { ballScript = findMatchBallScript(engine(), "PGTController"); }

void PGTController::onTriggerEnter(platform::Collider&) {
    showGoalCamera();
    std::ostringstream line;
    line << "PGTController: goal camera distance " << camDistance;
    platform::Log::debug(line.str());
    AudioManager::PlayOnGoalRoar();
    GameManager& match = GameManager::SharedObject();
    match.isTimeActive = false;
    match.IsGameReady = false;
    invoke("Reset", countDelay);
}

// Each part is optional: without a camera object, or without one of its two components, the rest
// of the goal goes on as usual.
void PGTController::showGoalCamera() {
    platform::GameObject* camera = actcamera.get();
    if (!camera) return;
    camera->setActive(true);
    if (auto* follow = camera->getComponent<platform::FollowCamera>()) follow->setDistance(goalCameraDistance);
    if (auto* view = camera->getComponent<platform::Camera>()) view->setFieldOfView(goalCameraFieldOfView);
}

void PGTController::Reset() {
    // A count this soon after the last is the same goal, and the camera stays on it.
    if (clock().time() - lastTriggerTime <= sameGoalWindow) return;
    countGoal();
}

void PGTController::countGoal() {
    if (platform::GameObject* camera = actcamera.get()) camera->setActive(false);
    GoalCeleberationManager::PlayCeleberation(celebrationOfTheComputersSide);
    if (ballScript) ballScript->isKicked = false;
    // A dropped repeat does not reach this line and so does not stretch the window. With a window
    // of 3 s, a Reset 2 s after a count is dropped, but one 4 s after that count scores.
    lastTriggerTime = clock().time();
    ++GameManager::SharedObject().opponentTeamGoals;
    // The side that conceded kicks off: the taker's pass button makes play live again.
    PlayerPosition::PlayerTurn = true;
    if (ballScript) ballScript->PlaceOnInitialPositon();
    // Comes after the turn is handed over and the ball is sent back, so the taker is not enabled
    // before either.
    wakeKickOffTaker();
}

// An empty reference is passed over in silence; an object that lacks the component is logged, and
// no one is enabled.
void PGTController::wakeKickOffTaker() {
    platform::GameObject* taker = starterPlayer.get();
    if (!taker) return;
    if (auto* kickOff = taker->getComponent<PlayerPosition>())
        kickOff->setEnabled(true);
    else
        platform::Log::warning("PGTController: kick-off taker '" + taker->name() + "' has no PlayerPosition");
}

}  // namespace game
