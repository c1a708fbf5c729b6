#include "ai_team/ComputerOutfieldPlayer.h"

#include "ai_team/PassReceiverChoice.h"
#include "ball/MatchBall.h"
#include "hud_audio/AudioManager.h"
#include "match/GameManager.h"
#include "match/SceneTags.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"

#include <string>

namespace game {

using platform::Quat;
using platform::Transform;
using platform::Vec3;

namespace {
// Only the yaw of a rotation: a player turning to face a point never leans toward it.
Quat yawOnly(Quat q) { return Quat{0, q.y, 0, q.w}.normalized(); }
}  // namespace

// --- Scene start ------------------------------------------------------------------------------

void ComputerOutfieldPlayer::start() {
    homePosition = transform().position();
    targetPosition = homePosition;
    findTheBall();
    takeFormationSlot();
    collectTagged(SceneTags::humanPlayer, opponents);
    clips_.setClips(gameObject().getComponentInChildren<platform::ClipPlayer>());
    const std::string& name = gameObject().name();
    if (!clips_.clips()) platform::Log::warning("computer player '" + name + "': no animated model, so no clips");
    if (!goal) platform::Log::warning("computer player '" + name + "': no goal to attack, so it never carries the ball or shoots");
}

void ComputerOutfieldPlayer::findTheBall() {
    theBall = engine().findWithTag(SceneTags::matchBall);
    theMatchBall = theBall ? theBall->getComponent<MatchBall>() : nullptr;
    ballBody_ = theBall ? theBall->getComponent<platform::Rigidbody>() : nullptr;
    if (!theMatchBall)
        platform::Log::error("computer player '" + gameObject().name() + "': no ball tagged \"MatchBall\"; it only stands");
    else if (!ballBody_)
        platform::Log::warning("computer player '" + gameObject().name() + "': the ball has no rigid body, so its kicks do not move it");
}

void ComputerOutfieldPlayer::takeFormationSlot() {
    const FormationSlot::Offsets offsets = FormationSlot::takeFirstFree(rules_.formationSlots);
    zOffset = offsets.zOffset;
    xOffset = offsets.xOffset;
}

void ComputerOutfieldPlayer::collectTagged(std::string_view tag, std::vector<Transform*>& nodes) const {
    nodes.clear();
    controllable_.forget();
    for (platform::GameObject* object : engine().findAllWithTag(tag)) nodes.push_back(&object->transform());
}

// --- What a player sees -----------------------------------------------------------------------

Vec3 ComputerOutfieldPlayer::ballPosition() const { return theBall ? theBall->transform().position() : Vec3{}; }

// Asked by several steps of one decision, mostly with nothing moved in between.
float ComputerOutfieldPlayer::distanceToBall() const {
    const Transform* ball = theBall ? &theBall->transform() : nullptr;
    return distanceToBall_.get(ball, [this] { return Vec3::distance(ballPosition(), transform().position()); });
}

bool ComputerOutfieldPlayer::ballIsLoose() const { return theMatchBall && !theMatchBall->ownerPlayer; }

bool ComputerOutfieldPlayer::hasTheBall() const { return theMatchBall && theMatchBall->ownerPlayer == &transform(); }

bool ComputerOutfieldPlayer::teamHasTheBall() const {
    const Transform* holder = theMatchBall ? theMatchBall->ownerPlayer : nullptr;
    return holder && holder->gameObject().name() == gameObject().name();
}

bool ComputerOutfieldPlayer::opponentNearBy() const {
    const Vec3 me = transform().position();
    for (const Transform* opponent : opponents)
        if (Vec3::distance(opponent->position(), me) < opponentNearDistance) return true;
    return false;
}

Transform* ComputerOutfieldPlayer::controllablePlayer() const {
    const Transform* holder = theMatchBall ? theMatchBall->ownerPlayer : nullptr;
    return controllable_.get(holder, [this] { return workOutControllablePlayer(); });
}

Transform* ComputerOutfieldPlayer::workOutControllablePlayer() const {
    Transform* self = &transform();
    if (hasTheBall() || !theBall) return self;
    const Vec3 ball = ballPosition();
    Transform* candidate = self;
    const float ownDistance = distanceToBall();
    float candidateDistance = ownDistance;
    for (Transform* mate : roleGroup()) {
        const float distance = mate == self ? ownDistance : Vec3::distance(ball, mate->position());
        if (distance - candidateDistance >= activeMargin) continue;
        candidate = mate;
        candidateDistance = distance;
    }
    return candidate;
}

void ComputerOutfieldPlayer::waitForPass() { passWaitLeft = passWaitSeconds; }

// --- Each frame -------------------------------------------------------------------------------

void ComputerOutfieldPlayer::update() {
    // While the game stands still (paused, or under an advert) nothing is decided: a pass or
    // shot started in every frame of a pause would all kick at once when it ends.
    if (!theMatchBall || clock().timeScale() == 0) return;
    const GameManager& match = GameManager::shared();
    if (match.setPiecePending()) {
        waitOutSetPiece(match);
        return;
    }
    pickUpLooseBall(match);
    isMoving = false;
    if (shouldChase(match)) moveTowardsTheBall(match);
    if (shouldSupport(match)) moveForward(match);
    if (shouldCarry(match)) moveForGoal();
    playIdleWhenStill();
    tackleWithinReach(match);
    countDownPassTimers();
    passOrShoot(match);
    standOnTheGround();
}

void ComputerOutfieldPlayer::waitOutSetPiece(const GameManager&) { standFacingTheBall(); }

void ComputerOutfieldPlayer::standFacingTheBall() {
    transform().setRotation(facingAlong((ballPosition() - transform().position()).normalized()));
    play(idleClip);
}

bool ComputerOutfieldPlayer::mayMove(const GameManager& match) const {
    return match.playIsLive || !rules_.movesOnlyInLivePlay;
}

void ComputerOutfieldPlayer::pickUpLooseBall(const GameManager& match) {
    if (distanceToBall() < ballReach && match.playIsLive) theMatchBall->setOwnerIfPossible(&transform());
}

// A loose ball is chased also while play is stopped, and the chase then leads home.
bool ComputerOutfieldPlayer::shouldChase(const GameManager& match) const {
    const float distance = distanceToBall();
    if ((passWaitLeft > 0 && distance >= rules_.chaseWhileWaitingWithin) || !isActivePlayer() || hasTheBall())
        return false;
    const bool mayGoForHolder = rules_.coversTeamMates || !teamHasTheBall();
    return ballIsLoose() || (mayGoForHolder && distance < rules_.chaseHeldBallWithin && mayMove(match));
}

bool ComputerOutfieldPlayer::shouldSupport(const GameManager& match) const {
    return passWaitLeft <= 0 && !isActivePlayer() && !hasTheBall() && mayMove(match);
}

// The holder is always its role's active player.
bool ComputerOutfieldPlayer::shouldCarry(const GameManager& match) const { return hasTheBall() && mayMove(match); }

void ComputerOutfieldPlayer::playIdleWhenStill() {
    if (!isMoving && !playing(idleClip) && !playing(shotClip) && !playing(passClip) && !playing(tackleClip))
        play(idleClip);
}

void ComputerOutfieldPlayer::tackleWithinReach(const GameManager& match) {
    // A ball that this player or a team-mate holds is not tackled for.
    if (distanceToBall() >= ballReach || !isActivePlayer() || teamHasTheBall() || playing(tackleClip) ||
        !match.playIsLive)
        return;
    if (const Transform* holder = theMatchBall->ownerPlayer)
        if (auto* holderClips = holder->gameObject().getComponentInChildren<platform::ClipPlayer>())
            holderClips->play(tackleClip);
    theMatchBall->setOwner(&transform());
    timeToPass = passLockAfterTackle;
}

void ComputerOutfieldPlayer::countDownPassTimers() {
    const float dt = clock().deltaTime();
    timeToPass -= dt;
    passWaitLeft -= dt;
}

void ComputerOutfieldPlayer::passOrShoot(const GameManager& match) {
    if (shouldPass(match)) {
        startSequence(passSequence());
    } else if (shouldShoot(match)) {
        faceGoal();
        startSequence(shotSequence());
    }
}

// The holder is always its role's active player.
bool ComputerOutfieldPlayer::shouldPass(const GameManager& match) const {
    return hasTheBall() && opponentNearBy() && timeToPass < 0 && (match.playIsLive || !rules_.pass.needsLivePlay);
}

bool ComputerOutfieldPlayer::shouldShoot(const GameManager& match) const {
    const RoleRules::Shot& shot = rules_.shot;
    if (!hasTheBall() || !goal || (shot.needsLivePlay && !match.playIsLive)) return false;
    return transform().position().x < shot.shootingLine || (shot.onceThePassLockEnds && timeToPass < 0);
}

void ComputerOutfieldPlayer::standOnTheGround() {
    Vec3 p = transform().position();
    p.y = 0;
    transform().setPosition(p);
}

void ComputerOutfieldPlayer::faceGoal() {
    if (goal) transform().setRotation(facingAlong((goal->position() - transform().position()).normalized()));
}

// --- Chase and press --------------------------------------------------------------------------

void ComputerOutfieldPlayer::moveTowardsTheBall(const GameManager& match) {
    if (playing(shotClip) || playing(passClip)) return;
    isMoving = true;
    // Turns leave the player where he stands.
    const Vec3 me = transform().position();
    targetPosition = chaseTarget(me, match);
    if (clock().time() - lastTurnTime > secondsBetweenTurns) {
        turnToward(facingAlong((targetPosition - me).normalized()));
        lastTurnTime = clock().time();
    }
    if (Vec3::distance(me, targetPosition) > chaseArrival && !heldByTackle()) {
        runForward(me, runFactor);
    } else {
        isMoving = false;
        turnToFaceAboutVertical(me, ballPosition());
    }
    playMoveClip(isMoving || playing(tackleClip));
    if (rules_.backpedalClipSpeed) setBackpedalClipSpeed(*rules_.backpedalClipSpeed);
}

// Against a holder the active player marks from its own-goal side of the ball, then goes
// straight for the ball, and so on; a loose ball it always goes for, a team-mate's it only
// covers.
Vec3 ComputerOutfieldPlayer::chaseTarget(Vec3 me, const GameManager& match) {
    const Vec3 ball = ballPosition();
    Vec3 target = homePosition;
    if (rules_.chaseBand.holds(ball.x)) {
        runPressingClock();
        const bool goesForTheBall = ballIsLoose() || (isPressing && !teamHasTheBall());
        target = goesForTheBall ? ball : Vec3{ball.x + rules_.markingDistance, ball.y, ball.z};
    }
    if (!match.playIsLive) target = homePosition;
    return onLevelOf(me, target);
}

// Runs only while the active player chases inside its band, and keeps its value when the ball
// leaves the band.
void ComputerOutfieldPlayer::runPressingClock() {
    pressingClock += clock().deltaTime();
    if (!isPressing && pressingClock > rules_.markFor) {
        isPressing = true;
        pressingClock = 0;
    } else if (isPressing && pressingClock > rules_.pressFor) {
        isPressing = false;
        pressingClock = 0;
    }
}

// --- Support run ------------------------------------------------------------------------------

void ComputerOutfieldPlayer::moveForward(const GameManager& match) {
    // Turns leave the player where he stands.
    const Vec3 me = transform().position();
    targetPosition = supportTarget(me, match);
    if (Vec3::distance(me, targetPosition) > supportArrival && !heldByTackle()) {
        isMoving = true;
        if (clock().time() - lastTurnTime > secondsBetweenTurns) {
            turnToward(facingAlong((targetPosition - me).normalized()));
            lastTurnTime = clock().time();
        }
        runForward(me, rules_.supportSpeedFactor);
    } else {
        isMoving = false;
        turnToFaceAboutVertical(me, ballPosition());
    }
    playMoveClip(isMoving || playing(shotClip) || playing(tackleClip));
}

// Ahead of the ball toward the attacked goal while the side holds it, behind it otherwise (for
// a positive xOffset, where the role swaps with possession), and out to the side unless that
// leaves the pitch. Home outside the band, and while play is stopped.
Vec3 ComputerOutfieldPlayer::supportTarget(Vec3 me, const GameManager& match) const {
    const Vec3 ball = ballPosition();
    if (!rules_.supportBand.holds(ball.x) || !match.playIsLive) return onLevelOf(me, homePosition);
    const auto along = static_cast<float>(xOffset), across = static_cast<float>(zOffset);
    const float x = rules_.supportSwapsWithPossession && teamHasTheBall() ? ball.x - along : ball.x + along;
    const float wide = ball.z + across;
    const float z = wide > -supportWidth && wide < supportWidth ? wide : ball.z;
    return onLevelOf(me, {x, 0, z});
}

// --- Carry toward goal ------------------------------------------------------------------------

// The ball travels in front of its holder, so this is a dribble toward goal until the holder
// passes or shoots.
void ComputerOutfieldPlayer::moveForGoal() {
    if (!goal || playing(shotClip) || playing(passClip)) return;
    isMoving = true;
    play(runClip);
    const Vec3 me = transform().position();
    targetPosition = onLevelOf(me, goal->position());
    turnToFaceAboutVertical(me, targetPosition);
    if (Vec3::distance(me, targetPosition) > carryArrival && !heldByTackle()) runForward(me, runFactor);
}

// --- Passing and shooting --------------------------------------------------------------------

// The pass goes along the flat line to where the receiver stands at the kick; the receiver is
// not told and does not come for it.
platform::Sequence ComputerOutfieldPlayer::passSequence() {
    const bool choosesFirst = rules_.pass.receiverChoice == RoleRules::ReceiverChoice::BeforeTheClip;
    Transform* receiver = choosesFirst ? chooseReceiver() : nullptr;
    if (choosesFirst && !receiver) co_return;
    play(passClip);
    co_await platform::waitSeconds(kickDelay);
    if (!choosesFirst) receiver = chooseReceiver();
    if (!receiver) co_return;
    releaseBall();
    if (rules_.pass.kickSound) AudioManager::playKickSound();
    turnToReceiver(*receiver);
    kickAlongFacing(progress * passPitchPerProgress, passImpulse());
    if (rules_.pass.aftermath > 0) co_await platform::waitSeconds(rules_.pass.aftermath);
    passRanItsCourse();
    progress = 0;
}

// The per-frame decision has just turned the player toward the goal.
platform::Sequence ComputerOutfieldPlayer::shotSequence() {
    if (rules_.shot.holdsFireWhileTheBallIsKicked && theMatchBall && theMatchBall->isKicked) co_return;
    play(shotClip);
    co_await platform::waitSeconds(kickDelay);
    AudioManager::playKickSound();
    releaseBall();
    if (theMatchBall) theMatchBall->isKicked = true;
    kickAlongFacing(rules_.shot.pitchChange, rules_.shot.impulse);
}

void ComputerOutfieldPlayer::considerReceivers(PassReceiverChoice& choice) const {
    choice.consider(transform(), roleGroup());
}

Transform* ComputerOutfieldPlayer::chooseReceiver() const {
    PassReceiverChoice choice;
    considerReceivers(choice);
    return choice.receiver;
}

void ComputerOutfieldPlayer::releaseBall() {
    if (theMatchBall) theMatchBall->setFree();
}

void ComputerOutfieldPlayer::turnToReceiver(const Transform& receiver) {
    transform().setRotation(yawOnly(facingAlong((receiver.position() - transform().position()).normalized())));
}

void ComputerOutfieldPlayer::kickAlongFacing(float pitchChange, float impulse) {
    if (!theBall || !ballBody_) return;
    Transform& ball = theBall->transform();
    ball.setRotation(Quat::euler(transform().eulerAngles() + Vec3{pitchChange, 0, 0}));
    ballBody_->addImpulse(ball.forward() * impulse);
}

// --- Moving and turning -----------------------------------------------------------------------

Vec3 ComputerOutfieldPlayer::onLevelOf(Vec3 me, Vec3 point) { return {point.x, me.y, point.z}; }

void ComputerOutfieldPlayer::runForward(Vec3 me, float speedFactor) {
    const float speed = static_cast<float>(moveSpeed) * speedFactor;
    transform().setPosition(me + transform().forward() * (speed * clock().deltaTime()));
}

// Facing nowhere in particular (a target right underfoot) keeps the player as it is, rather
// than snapping it round to face +z.
Quat ComputerOutfieldPlayer::facingAlong(Vec3 direction) const {
    return direction.sqrMagnitude() > 0 ? Quat::lookRotation(direction) : transform().rotation();
}

void ComputerOutfieldPlayer::turnToward(Quat rotation) {
    transform().setRotation(Quat::slerp(transform().rotation(), rotation, clock().deltaTime() * turnRate));
}

void ComputerOutfieldPlayer::turnToFaceAboutVertical(Vec3 me, Vec3 point) {
    turnToward(yawOnly(facingAlong((point - me).normalized())));
}

// --- Clips ------------------------------------------------------------------------------------

bool ComputerOutfieldPlayer::heldByTackle() const { return rules_.tackleHoldsMoves && playing(tackleClip); }

void ComputerOutfieldPlayer::playMoveClip(bool keepRunning) {
    if (rules_.moveClips == RoleRules::MoveClips::RunOrIdle)
        play(isMoving ? platform::ClipName(runClip) : platform::ClipName(idleClip));
    else if (!keepRunning)
        play(idleClip);
    else if (!playing(runClip) && !playing(shotClip) && !playing(tackleClip))
        play(runClip);
}

void ComputerOutfieldPlayer::setBackpedalClipSpeed(float speed) {
    if (platform::ClipState* backpedal = clips_.state(backpedalClip)) backpedal->setSpeed(speed);
}

bool ComputerOutfieldPlayer::playing(platform::ClipName clip) const { return clips_.isPlaying(clip); }

void ComputerOutfieldPlayer::play(platform::ClipName clip) {
    clips_.play(clip);
}

}  // namespace game
