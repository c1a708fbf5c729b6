/*
 * Turns a ball entering the goal into a goal for the opponent in two stages. onTriggerEnter stops
 * play at once, shows the goal camera and schedules countGoalUnlessRepeated by name. That call
 * compares the clock with lastTriggerTime and either drops the goal as a repeat or lets countGoal
 * update the score, start the celebration and prepare the kick-off.
 */
#include "ball/HumanGoalTrigger.h"

#include "ball/MatchBall.h"
#include "ball/GoalCelebration.h"
#include "ball/MatchBallLookup.h"
#include "hud_audio/AudioManager.h"
#include "match/GameManager.h"
#include "match/HumanKickOff.h"
#include "match/MatchScoreDisplay.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"

#include <sstream>
#include <string>

namespace game {

namespace {
// An index into GoalCelebration's models; a scene with fewer than two of them gets a logged error
// and no celebration.
constexpr int celebrationOfTheComputersSide = 1;
}  // namespace

HumanGoalTrigger::HumanGoalTrigger() { registerCall("countGoalUnlessRepeated", [this] { countGoalUnlessRepeated(); }); }

void HumanGoalTrigger::start() { matchBall = findMatchBall(engine(), "HumanGoalTrigger"); }

// The entering collider is not examined: the physics layers let only the match ball reach this
// trigger.
void HumanGoalTrigger::onTriggerEnter(platform::Collider&) {
    showGoalCamera();
    std::ostringstream line;
    line << "HumanGoalTrigger: goal camera distance " << cameraDistance;
    platform::Log::debug(line.str());
    AudioManager::playGoalRoar();
    GameManager& match = GameManager::shared();
    match.periodIsRunning = false;
    match.playIsLive = false;
    invoke("countGoalUnlessRepeated", countDelay);
}

void HumanGoalTrigger::showGoalCamera() {
    platform::GameObject* camera = humanGoalCamera.get();
    if (!camera) return;
    camera->setActive(true);
    if (auto* follow = camera->getComponent<platform::FollowCamera>()) follow->setDistance(goalCameraDistance);
    if (auto* view = camera->getComponent<platform::Camera>()) view->setFieldOfView(goalCameraFieldOfView);
}

// The window runs from count to count. After a count at 100, an entry at 103 is checked at 104 and
// dropped, while one at 104.5 is checked at 105.5 and counts.
void HumanGoalTrigger::countGoalUnlessRepeated() {
    // A count this soon after the last is the same goal, and the camera stays on it.
    if (clock().time() - lastTriggerTime <= sameGoalWindow) return;
    countGoal();
}

void HumanGoalTrigger::countGoal() {
    if (platform::GameObject* camera = humanGoalCamera.get()) camera->setActive(false);
    GoalCelebration::celebrate(celebrationOfTheComputersSide);
    if (matchBall) matchBall->isKicked = false;
    lastTriggerTime = clock().time();
    // The score goes up before the display is refreshed, so that the texts show the new value.
    ++GameManager::shared().opponentTeamGoals;
    if (buttonActions) buttonActions->refreshTeamsAndScore();
    // The side that conceded kicks off: the taker's pass button makes play live again.
    HumanKickOff::humanKicksOff = true;
    // This also frees the ball and restarts its pickup cooldown.
    if (matchBall) matchBall->placeOnCentreSpot();
    wakeKickOffTaker();
}

void HumanGoalTrigger::wakeKickOffTaker() {
    platform::GameObject* taker = kickOffTakerObject.get();
    if (!taker) return;
    // The behaviour is enabled last, when the kick-off flag is set and the ball is already on its
    // spot.
    if (auto* kickOff = taker->getComponent<HumanKickOff>())
        kickOff->setEnabled(true);
    else
        platform::Log::warning("HumanGoalTrigger: kick-off taker '" + taker->name() + "' has no HumanKickOff");
}

}  // namespace game
