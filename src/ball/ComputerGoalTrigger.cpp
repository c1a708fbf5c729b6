/*
 * Takes a goal through a chain of delayed calls, each step scheduling the next: the entry, the
 * roar, the count and the restart. The queue of entry times tells each count when its own entry
 * came, and lastTriggerTime tells it whether that goal was counted already. The entry clears the
 * play and period flags on the shared GameManager, and restartPlay sets them again.
 */
#include "ball/ComputerGoalTrigger.h"

#include "ball/MatchBall.h"
#include "ball/GoalCelebration.h"
#include "ball/MatchBallLookup.h"
#include "hud_audio/AudioManager.h"
#include "match/ComputerKickOffTaker.h"
#include "match/GameManager.h"
#include "match/HumanKickOff.h"
#include "match/MatchScoreDisplay.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace game {

namespace {
constexpr int celebrationOfTheHumansSide = 0;

// An empty reference counts as not shown, so a scene without the dialogs does not hold back the
// restart.
bool isShown(const SceneObjectRef& ref) {
    platform::GameObject* object = ref.get();
    return object && object->activeInHierarchy();
}
}  // namespace

// invoke finds a step by its string, so these names must match the ones passed to it.
ComputerGoalTrigger::ComputerGoalTrigger() {
    registerCall("playGoalRoar", [this] { playGoalRoar(); });
    registerCall("countGoalUnlessRepeated", [this] { countGoalUnlessRepeated(); });
    registerCall("restartPlay", [this] { restartPlay(); });
}

void ComputerGoalTrigger::start() { matchBall = findMatchBall(engine(), "ComputerGoalTrigger"); }

void ComputerGoalTrigger::onTriggerEnter(platform::Collider&) {
    entriesAwaitingCount_.push_back(clock().time());
    GameManager& match = GameManager::shared();
    match.periodIsRunning = false;
    match.playIsLive = false;
    if (platform::GameObject* camera = computerGoalCamera.get()) {
        camera->setActive(true);
        if (auto* view = camera->getComponent<platform::Camera>()) view->setFieldOfView(goalCameraFieldOfView);
    }
    invoke("playGoalRoar", roarDelay);
}

void ComputerGoalTrigger::playGoalRoar() {
    GameManager::shared().playIsLive = false;
    AudioManager::playGoalRoar();
    invoke("countGoalUnlessRepeated", countDelay);
}

void ComputerGoalTrigger::countGoalUnlessRepeated() {
    // Another entry of the same goal (the ball bouncing about in the net) counts nothing; the
    // camera that entry showed stays up.
    const float enteredAt = entriesAwaitingCount_.empty() ? clock().time() : entriesAwaitingCount_.front();
    // Taken off before the repeat test, so that a repeat uses up its own entry and the next count
    // finds the right one.
    if (!entriesAwaitingCount_.empty()) entriesAwaitingCount_.pop_front();
    // An entry at 10.0 counts at 11.2. A bounce at 11.1 reaches its count at 12.3, which is 1.1
    // after that and outside the window, but it came before 11.2 and so is the same goal. An entry
    // at 11.5 counts at 12.7 as a new one.
    const bool enteredWhileTheLastWasCounted = enteredAt <= lastTriggerTime;
    if (enteredWhileTheLastWasCounted || clock().time() - lastTriggerTime <= sameGoalWindow) return;
    countGoal();
    // A repeat has returned above, so only a goal that counted brings a kick-off.
    invoke("restartPlay", kickOffDelay);
}

void ComputerGoalTrigger::countGoal() {
    GameManager& match = GameManager::shared();
    match.playIsLive = false;
    if (platform::GameObject* camera = computerGoalCamera.get()) camera->setActive(false);
    GoalCelebration::celebrate(celebrationOfTheHumansSide);
    if (matchBall) matchBall->isKicked = false;
    lastTriggerTime = clock().time();
    // Raised before the refresh, which has to show the new score.
    ++match.playerTeamGoals;
    if (buttonActions) buttonActions->refreshTeamsAndScore();
    // The side that conceded kicks off.
    HumanKickOff::humanKicksOff = false;
    if (matchBall) matchBall->placeOnCentreSpot();
}

void ComputerGoalTrigger::restartPlay() {
    // Tested when the call arrives, since the half may end during the 7 seconds. Returning here
    // leaves both flags as they are.
    if (halfHasEnded()) return;
    if (kickOffTaker) kickOffTaker->playKickOffPass();
    GameManager& match = GameManager::shared();
    match.periodIsRunning = true;
    match.playIsLive = true;
}

bool ComputerGoalTrigger::halfHasEnded() const { return isShown(halfTimeDialog) || isShown(matchEndDialog); }

}  // namespace game
