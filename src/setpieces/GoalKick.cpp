/*
 * Runs a goal kick as a small state machine on two flags. ballPlaced chooses between setting up
 * ball and keeper and the run-up; ballKicked limits the strike to once per kick. From the run-up
 * on, the kick clip's normalized time decides when the keeper moves, strikes and hands back.
 * Handing back clears both flags, so the next time the script is enabled it begins with the set-up
 * again. Play goes live through a delayed call and does not wait for the hand-back.
 */
#include "setpieces/GoalKick.h"

#include "ball/MatchBall.h"
#include "hud_audio/AudioManager.h"
#include "match/GameManager.h"
#include "match/SceneTags.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "setpieces/Goalkeeper.h"

#include <string>

namespace game {

using platform::Vec3;
using Clips = GoalkeeperClipNames;

GoalKick::GoalKick(const GoalKickRules& rules) : rules_(rules) {
    // Registered under the name that strike() later passes to invoke().
    registerCall(restartCall, [this] { restartPlay(); });
}

void GoalKick::start() {
    goalKickSpot = rules_.spot;
    theBall = engine().findWithTag(SceneTags::matchBall);
    matchBall = theBall ? theBall->getComponent<MatchBall>() : nullptr;
    ballBody_ = theBall ? theBall->getComponent<platform::Rigidbody>() : nullptr;
    clips_ = gameObject().getComponentInChildren<platform::ClipPlayer>();
    const std::string& name = gameObject().name();
    if (!matchBall) platform::Log::error("goal kick of '" + name + "': no ball tagged \"MatchBall\"; nothing to kick");
    if (!clips_) platform::Log::error("goal kick of '" + name + "': no animated model, so no kick clip to time it by");
}

void GoalKick::restartPlay() { GameManager::shared().playIsLive = true; }

void GoalKick::update() {
    if (!matchBall || !clips_ || !GameManager::shared().periodIsRunning) return;
    if (!ballPlaced)
        placeBallAndKeeper();
    else
        runUpAndKick();
}

void GoalKick::placeBallAndKeeper() {
    clips_->play(Clips::idle);
    // The ball loses its speed first, so it does not roll off the spot it is put on.
    stopTheBall();
    theBall->transform().setPosition(goalKickSpot);
    // goalSide points from the spot toward the goal: with the human's spot at x -48 and side -1
    // the keeper starts at -48 - 3 = -51.
    transform().setPosition({goalKickSpot.x + rules_.goalSide * keeperBehindSpot, 0, goalKickSpot.z});
    transform().setEulerAngles({0, rules_.facingYaw, 0});
    ballPlaced = true;
}

// A frame that carries the clip from before its halfway mark past the hand-back mark both
// strikes and hands back, in that order, so no goal kick ends without its kick.
void GoalKick::runUpAndKick() {
    // The frame that starts the clip does nothing else; the clip's time is first read on a later
    // frame.
    if (!playing(Clips::goalKick)) {
        clips_->play(Clips::goalKick);
        return;
    }
    const float t = clips_->state(Clips::goalKick)->normalizedTime();
    // Before the halfway mark the keeper only runs, 2.2 units a second along its facing.
    if (t < strikeMark) {
        transform().setPosition(transform().position() + transform().forward() * (runUpSpeed * clock().deltaTime()));
        return;
    }
    if (!ballKicked) strike();
    if (t >= rules_.handBackMark) handBack();
}

void GoalKick::strike() {
    AudioManager::playKickSound();
    ballKicked = true;
    const Vec3 facing = transform().eulerAngles();
    // A negative pitch tilts forward upward: a keeper at yaw 90 gives the ball (-30, 90, 0), and
    // the impulse follows the ball's own forward.
    theBall->transform().setEulerAngles({facing.x - liftDegrees, facing.y, facing.z});
    // Without a body the ball gets no push, but the kick still runs to its hand-back.
    if (ballBody_) ballBody_->addImpulse(theBall->transform().forward() * kickImpulse);
    invoke(restartCall, restartDelay);
}

void GoalKick::handBack() {
    ballPlaced = false;
    ballKicked = false;
    // With no owner the ball does not count as held when the Goalkeeper resumes.
    matchBall->ownerPlayer = nullptr;
    setEnabled(false);
    if (auto* keeper = gameObject().getComponent<Goalkeeper>())
        keeper->setEnabled(true);
    else
        platform::Log::error("goal kick of '" + gameObject().name() + "': no keeper to hand back to");
}

void GoalKick::stopTheBall() {
    if (!ballBody_) return;
    ballBody_->setVelocity(Vec3::zero());
    ballBody_->setAngularVelocity(Vec3::zero());
}

bool GoalKick::playing(const char* clip) const { return clips_->isPlaying(clip); }

}  // namespace game
