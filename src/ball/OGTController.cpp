/*
 * Runs a goal for the human side as a chain of delayed calls. Entering the trigger stops the clock
 * and play and shows the goal camera; roarDelay later playSound roars, countDelay after that Reset
 * counts the goal and sends the ball back, and kickOffDelay later StartPlay makes play live. Each
 * stage schedules the next, so one that returns early ends the chain. The stages share
 * lastTriggerTime, which tells a new goal from a repeat.
 */
#include "ball/OGTController.h"

#include "ball/BallScript.h"
#include "ball/GoalCeleberationManager.h"
#include "ball/MatchBallLookup.h"
#include "hud_audio/AudioManager.h"
#include "match/ComputerKickOffTaker.h"
#include "match/GameManager.h"
#include "match/PlayerPosition.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace game {

namespace {
constexpr int celebrationOfTheHumansSide = 0;

// An empty reference counts as not shown, so a scene without one of the dialogs can still kick
// off.
bool isShown(const SceneObjectRef& ref) {
    platform::GameObject* object = ref.get();
    return object && object->activeInHierarchy();
}
}  // namespace

OGTController::OGTController() {
    // invoke() is given these names as text, so a name changed in one place must be changed in the
    // other or the chain stops at that stage.
    registerCall("playSound", [this] { playSound(); });
    registerCall("Reset", [this] { Reset(); });
    registerCall("StartPlay", [this] { StartPlay(); });
}

void OGTController::start() { ballScript = findMatchBallScript(engine(), "OGTController"); }

void OGTController::onTriggerEnter(platform::Collider&) {
    GameManager& match = GameManager::SharedObject();
    match.isTimeActive = false;
    match.IsGameReady = false;
    if (platform::GameObject* camera = opactcam.get()) {
        camera->setActive(true);
        if (auto* view = camera->getComponent<platform::Camera>()) view->setFieldOfView(goalCameraFieldOfView);
    }
    invoke("playSound", roarDelay);
}

void OGTController::playSound() {
    GameManager::SharedObject().IsGameReady = false;
    AudioManager::PlayOnGoalRoar();
    invoke("Reset", countDelay);
}

void OGTController::Reset() {
    // Another entry of the same goal (the ball bouncing about in the net) counts nothing; the
    // camera that entry showed stays up.
    if (clock().time() - lastTriggerTime <= sameGoalWindow) return;
    countGoal();
    invoke("StartPlay", kickOffDelay);
}

void OGTController::countGoal() {
    GameManager& match = GameManager::SharedObject();
    match.IsGameReady = false;
    if (platform::GameObject* camera = opactcam.get()) camera->setActive(false);
    GoalCeleberationManager::PlayCeleberation(celebrationOfTheHumansSide);
    if (ballScript) ballScript->isKicked = false;
    // Stamped at the count, not at the entry. Both delays are the same for each entry, so two
    // entries 1 s apart reach Reset 1 s apart, and the second is dropped when sameGoalWindow is 1
    // s or more.
    lastTriggerTime = clock().time();
    ++match.playerTeamGoals;
    // The side that conceded kicks off.
    PlayerPosition::PlayerTurn = false;
    if (ballScript) ballScript->PlaceOnInitialPositon();
}

void OGTController::StartPlay() {
    // A dialog may have come up during kickOffDelay; then no pass is made and both flags stay as
    // they are.
    if (halfHasEnded()) return;
    if (ppp) ppp->MakeAPassMethod();
    GameManager& match = GameManager::SharedObject();
    match.isTimeActive = true;
    match.IsGameReady = true;
}

bool OGTController::halfHasEnded() const { return isShown(halfTimeDialog) || isShown(matchCompleteDialog); }

}  // namespace game
