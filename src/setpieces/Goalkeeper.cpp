/*
 * Steers a keeper by testing the ball afresh each frame and taking the first action that fits:
 * dive, chase, lift, guard or home. Dives and smothers both end in catchTheBall(), which starts
 * the timer that later sends the ball to the goal kick. That same timer can delay the next catch.
 * The rules object supplies the distances and flags that differ between keepers, and depth()
 * mirrors x so that one set of comparisons serves both goals.
 */
#include "setpieces/Goalkeeper.h"

#include "ball/MatchBall.h"
#include "match/GameManager.h"
#include "match/SceneTags.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "setpieces/GoalKick.h"

#include <cmath>
#include <string>

namespace game {

using platform::Quat;
using platform::Vec3;

void Goalkeeper::start() {
    lastCatchTime = clock().time();
    homePosition = transform().position();
    homeRotation = transform().rotation();
    theBall = engine().findWithTag(SceneTags::matchBall);
    matchBall = theBall ? theBall->getComponent<MatchBall>() : nullptr;
    clips_.setClips(gameObject().getComponentInChildren<platform::ClipPlayer>());
    const std::string& name = gameObject().name();
    if (!matchBall) platform::Log::error("keeper '" + name + "': no ball tagged \"MatchBall\"; it only stands");
    if (!hand) platform::Log::error("keeper '" + name + "': no hand to catch with; it only stands");
    if (!clips_.clips()) platform::Log::warning("keeper '" + name + "': no animated model, so no clips");
}

bool Goalkeeper::holdsTheBall() const { return matchBall && hand && matchBall->ownerPlayer == hand; }

void Goalkeeper::update() {
    if (!matchBall || !hand) return;
    GameManager& match = GameManager::shared();
    const bool holding = holdsTheBall();
    // Done before the set-piece freeze below, so a held ball stops play even while the keeper
    // stands still.
    if (holding && match.playIsLive) match.playIsLive = false;
    if (rules_.holdsStillDuringSetPieces && (match.humanCorner || match.throwInPending())) return;
    if (holding && heldLongEnough()) {
        handOverToGoalKick();
        return;
    }
    // Measured once, before any movement; the catch tests later in this frame use this value.
    const float distance = Vec3::distance(transform().position(), ballPosition());
    const float ballDepth = depth(ballPosition());
    // The order of the branches is their priority: a ball that calls for a dive is not chased,
    // even when it is deep enough.
    if (shouldDive(distance)) {
        dive(distance);
    } else if (!holding && (ballDepth > rules_.chaseDepth || ballDepth > depth(transform().position()))) {
        // A stopped period still uses up this branch, so the keeper neither guards nor goes home
        // while the ball is in the chase zone. For the human's keeper that zone starts beyond
        // depth 40, so a ball at x -41 is in it.
        if (periodCounts(match))
            chase(distance);
        else if (rules_.idlesInChaseWhilePeriodStopped)
            play(Clips::idle);
    } else if (holding && ballDepth > liftDepth && liftPending) {
        liftTheBall();
    } else if (ballDepth > guardDepth) {
        guard();
    } else {
        goHome();
    }
    // Running at a ball in the air can carry the keeper off the grass; its height is reset after
    // the move.
    standOnTheGround();
}

// --- Holding and handing over -----------------------------------------------------------------

bool Goalkeeper::heldLongEnough() const { return clock().time() - lastCatchTime > holdSeconds; }

void Goalkeeper::handOverToGoalKick() {
    // Clearing the shot mark and the owner leaves the ball loose for the goal kick.
    matchBall->isKicked = false;
    matchBall->ownerPlayer = nullptr;
    setEnabled(false);
    if (auto* kick = gameObject().getComponent<GoalKick>())
        kick->setEnabled(true);
    else
        platform::Log::error("keeper '" + gameObject().name() + "': no goal kick to hand the ball to");
}

// --- Dives ------------------------------------------------------------------------------------

bool Goalkeeper::shouldDive(float distance) const {
    // A held ball is excluded, or the keeper would dive for the ball in its own hand.
    return distance <= rules_.diveReach && !holdsTheBall() && (rules_.divesAtAnyBall || matchBall->isKicked);
}

namespace {

platform::ClipName diveClip(bool high, bool right) {
    using Clips = GoalkeeperClipNames;
    if (right) return high ? platform::ClipName(Clips::highDiveRight) : platform::ClipName(Clips::lowDiveRight);
    return high ? platform::ClipName(Clips::highDiveLeft) : platform::ClipName(Clips::lowDiveLeft);
}

}  // namespace

// A dive already under way is never cut by another, but the keeper slides the way this
// frame's ball says.
void Goalkeeper::dive(float distance) {
    const bool high = ballPosition().y >= highBallHeight;
    const float offset = high ? rules_.highDiveOffset : rules_.lowDiveOffset;
    const float speed = high ? rules_.highDiveSpeed : rules_.lowDiveSpeed;
    const float dz = sideOffset();
    // With the human's rules a low ball 0.3 to the right passes the 0.25 offset and is dived for
    // at speed 5. A high ball at 0.3 stays under 0.35, so the keeper neither dives nor slides.
    const bool right = dz > offset;
    if (right || dz < -offset) {
        if (!diving()) play(diveClip(high, right));
        slideSideways(dz < 0 ? -speed : speed);
    }
    // Needs no dive: a ball straight at the keeper is caught here too.
    if (distance <= rules_.catchReachAfterDive && mayCatchAgain()) catchTheBall();
}

void Goalkeeper::catchTheBall() {
    matchBall->setOwner(hand);
    // The timer restarts on each attempt, also when the ball refuses its new owner.
    lastCatchTime = clock().time();
    liftPending = true;
    matchBall->isKicked = false;
}

// Shares the hold timer: after a catch at 10.0 seconds the next is allowed only past 12.0, whoever
// has the ball meanwhile.
bool Goalkeeper::mayCatchAgain() const { return !rules_.catchWaitsSinceLastCatch || heldLongEnough(); }

// --- Chase, smother and lift ------------------------------------------------------------------

void Goalkeeper::chase(float distance) {
    // Once the smother clip plays, the keeper does not break off to run again, even if the ball
    // moves away.
    if (distance > runReach && !playing(Clips::smother) && std::fabs(ballPosition().z) < rules_.runWidth) {
        runAtTheBall();
        return;
    }
    // With this rule on, a ball too far across to run at and not yet within 1 unit leaves the
    // keeper waiting. With it off, the smother starts at such a distance too.
    if (rules_.smothersOnlyWithinRunReach && distance >= runReach) return;
    smother(distance);
}

// Turns to the ball with the x component of the rotation cleared, which takes most of the
// tilt toward a ball in the air out of it, and runs along its new facing.
void Goalkeeper::runAtTheBall() {
    play(Clips::run);
    Quat facing = Quat::lookRotation((ballPosition() - transform().position()).normalized());
    // Clearing a component leaves the quaternion short of unit length, hence the normalizing
    // below.
    facing.x = 0;
    transform().setRotation(facing.normalized());
    // Comes after the turn, because forward is read from the new rotation.
    transform().setPosition(transform().position() + transform().forward() * (runSpeed * clock().deltaTime()));
}

void Goalkeeper::smother(float distance) {
    // The first frame only starts the clip. The flag then keeps it from starting again once it has
    // ended, while later frames go on testing for the catch.
    if (!playing(Clips::smother) && !smotherStarted) {
        play(Clips::smother);
        smotherStarted = true;
        return;
    }
    if (distance < smotherCatchReach && mayCatchAgain()) catchTheBall();
}

void Goalkeeper::liftTheBall() {
    smotherStarted = false;
    // Makes the lift a single frame's action; afterwards a held ball falls through to the guard
    // branch.
    liftPending = false;
    play(Clips::lift);
    matchBall->isKicked = false;
}

// --- Guard and home ---------------------------------------------------------------------------

void Goalkeeper::guard() {
    const float dz = sideOffset();
    // The middle of the goal is at z 0, so this measures from there and not from the keeper.
    const bool inFrontOfGoal = std::fabs(ballPosition().z) < guardWidth;
    if (dz < -shuffleOffset && inFrontOfGoal) {
        play(Clips::shuffleLeft);
        slideSideways(-shuffleSpeed);
    } else if (dz > shuffleOffset && inFrontOfGoal) {
        play(Clips::shuffleRight);
        slideSideways(shuffleSpeed);
    } else if (!playing(Clips::lift)) {
        // A lift clip is left to finish before the stance replaces it.
        play(Clips::guard);
    }
}

void Goalkeeper::goHome() {
    play(Clips::idle);
    // The keeper is put home at once, without walking.
    transform().setPosition(homePosition);
    transform().setRotation(homeRotation);
}

// --- Helpers ----------------------------------------------------------------------------------

void Goalkeeper::slideSideways(float speed) {
    transform().setPosition(transform().position() + transform().right() * (speed * clock().deltaTime()));
}

void Goalkeeper::standOnTheGround() {
    Vec3 p = transform().position();
    p.y = 0;
    transform().setPosition(p);
}

bool Goalkeeper::periodCounts(const GameManager& match) const {
    return rules_.ignoresStoppedPeriod || match.periodIsRunning;
}

Vec3 Goalkeeper::ballPosition() const { return theBall->transform().position(); }

float Goalkeeper::sideOffset() const {
    const float dz = transform().position().z - ballPosition().z;
    // A keeper at z 2 facing +x with the ball at z 0.5 gets 1.5, to its right; facing -x the same
    // ball is at -1.5, to its left.
    return transform().forward().x >= 0 ? dz : -dz;
}

bool Goalkeeper::playing(platform::ClipName clip) const { return clips_.isPlaying(clip); }

void Goalkeeper::play(platform::ClipName clip) {
    clips_.play(clip);
}

bool Goalkeeper::diving() const {
    return playing(Clips::lowDiveLeft) || playing(Clips::highDiveLeft) || playing(Clips::lowDiveRight) ||
           playing(Clips::highDiveRight);
}

}  // namespace game
