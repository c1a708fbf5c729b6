#include "human_team/HumanOutfieldPlayer.h"

#include "ball/MatchBall.h"
#include "hud_audio/AudioManager.h"
#include "human_team/ShotKick.h"
#include "match/ClipNames.h"
#include "match/GameManager.h"
#include "match/MatchClock.h"
#include "match/PauseController.h"
#include "match/SceneTags.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Quat.h"
#include "platform/core/Random.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/input/TouchJoystick.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace game {

using platform::Transform;
using platform::Vec2;
using platform::Vec3;

namespace {
constexpr const char* idleClip = OutfieldClipNames::idle;
constexpr const char* runClip = OutfieldClipNames::run;
constexpr const char* tackleClip = OutfieldClipNames::slideTackle;
constexpr const char* passClip = OutfieldClipNames::pass;
constexpr const char* shotClip = OutfieldClipNames::shot;

// Positional play: how far ahead of (attackers) or behind (midfielders, defenders) the ball a
// new point is taken, and how far the ball may drift from the point before it is given up.
constexpr float attackerLead = 10.0f;
constexpr float midfielderLag = -10.0f;
constexpr float defenderLag = -20.0f;
constexpr float forwardDrift = 15.0f;
constexpr float defenderDrift = 25.0f;
// A defender only takes a point this close to home, and walks home from one beyond the second.
constexpr float defenderLeash = 40.0f;
constexpr float defenderFallBack = 42.0f;
constexpr float arrived = 1.0f;
constexpr float closeEnoughToTarget = 0.5f;
// Turns toward a point take this share of the way per second of frame time, at most all of it.
constexpr float turnRate = 100.0f;
constexpr float bandNear = 5.0f;
constexpr float bandFar = 36.0f;
// The degrees the joystick's angle is read in, as the game has always converted it.
constexpr float degreesPerRadian = 180.0f / 3.1415927f;

bool heldInside(const platform::Touch& touch, platform::Rect rect, Vec2 point) {
    return touch.held() && rect.contains(point);
}

bool ended(const platform::Touch& touch) { return touch.phase == platform::TouchPhase::Ended; }
bool cancelled(const platform::Touch& touch) { return touch.phase == platform::TouchPhase::Canceled; }

enum class Role { Attacker, Midfielder, Defender, None };

Role roleOf(HumanOutfieldPlayer::PlayerType type) {
    switch (type) {
        case HumanOutfieldPlayer::PlayerType::AttackerLeft:
        case HumanOutfieldPlayer::PlayerType::AttackerRight: return Role::Attacker;
        case HumanOutfieldPlayer::PlayerType::MidfielderLeft:
        case HumanOutfieldPlayer::PlayerType::MidfielderRight: return Role::Midfielder;
        case HumanOutfieldPlayer::PlayerType::DefenderLeft:
        case HumanOutfieldPlayer::PlayerType::DefenderRight: return Role::Defender;
    }
    return Role::None;
}

bool onLeftSide(HumanOutfieldPlayer::PlayerType type) {
    return type == HumanOutfieldPlayer::PlayerType::AttackerLeft || type == HumanOutfieldPlayer::PlayerType::DefenderLeft ||
           type == HumanOutfieldPlayer::PlayerType::MidfielderLeft;
}
}  // namespace

void HumanOutfieldPlayer::resetToStartOfRun() { noControls = false; }

// --- Scene start ------------------------------------------------------------------------------

void HumanOutfieldPlayer::start() {
    lastTackleTime = clock().time();
    input_ = engine().system<platform::Input>();
    gui_ = engine().system<platform::Gui>();
    if (input_)
        layOutButtons(static_cast<float>(input_->screenWidth()), static_cast<float>(input_->screenHeight()));
    else
        platform::Log::error("player '" + gameObject().name() + "': no Input system, so no buttons and no touches");
    takeHomePosition();
    findSceneObjects();
}

void HumanOutfieldPlayer::takeHomePosition() {
    initialPosition = transform().position();
    targetPosition = initialPosition;
}

float HumanOutfieldPlayer::layoutUnits(float value) const {
    return input_ ? static_cast<float>(input_->screenHeight()) * value / 640.0f : 0.0f;
}

void HumanOutfieldPlayer::layOutButtons(float w, float h) {
    const float corner = layoutUnits(150), big = layoutUnits(130), small = layoutUnits(110);
    sprintButtonRect = {w - corner, h - corner, big, big};
    passButtonRect = {w - corner, h - corner - big, small, small};
    // Shoot and tackle share a place: one is live only with the ball, the other only without.
    shootButtonRect = {w - corner - big, h - corner, small, small};
    tackleButtonRect = shootButtonRect;
}

void HumanOutfieldPlayer::findSceneObjects() {
    const std::string& name = gameObject().name();
    platform::GameObject* marker = engine().find(ObjectNames::highlight);
    highlight = marker ? &marker->transform() : nullptr;
    if (!highlight) platform::Log::warning("player '" + name + "': no object named \"Highlight\" to mark it");

    theBall = engine().findWithTag(SceneTags::matchBall);
    theMatchBall = theBall ? theBall->getComponent<MatchBall>() : nullptr;
    ballBody_ = theBall ? theBall->getComponent<platform::Rigidbody>() : nullptr;
    if (!theMatchBall) platform::Log::error("player '" + name + "': no ball tagged \"MatchBall\"; it only idles");

    players.clear();
    controllable_.forget();
    controlled_.forget();
    holderLookedUp_ = nullptr;
    for (platform::GameObject* mate : engine().findAllWithTag(SceneTags::humanPlayer)) players.push_back(&mate->transform());

    platform::GameObject* stick = engine().find(ObjectNames::joystick);
    joystick_ = stick ? stick->getComponent<platform::TouchJoystick>() : nullptr;
    if (!joystick_) platform::Log::warning("player '" + name + "': no \"Single Joystick\" to steer by");

    clips_.setClips(gameObject().getComponentInChildren<platform::ClipPlayer>());
    if (!clips_.clips()) platform::Log::warning("player '" + name + "': no animated model, so no clips");
}

// --- Who is controlled ------------------------------------------------------------------------

bool HumanOutfieldPlayer::hasTheBall() const { return theMatchBall && theMatchBall->ownerPlayer == &transform(); }

Transform* HumanOutfieldPlayer::teamMateWithTheBall() const {
    Transform* holder = theMatchBall ? theMatchBall->ownerPlayer : nullptr;
    if (!holder) return nullptr;
    if (holder == &transform()) return holder;
    // The ball changes feet seldom and the team not at all once the scene has started the player.
    if (holder != holderLookedUp_) {
        holderLookedUp_ = holder;
        holderIsTeamMate_ = std::find(players.begin(), players.end(), holder) != players.end();
    }
    return holderIsTeamMate_ ? holder : nullptr;
}

// While a team-mate holds the ball he is the one controlled, even with another nearer to the
// ball (it sits half a unit ahead of its holder): otherwise both take themselves for the
// controlled player, the other runs at a ball it cannot take and the holder is left standing.
Transform* HumanOutfieldPlayer::controllablePlayer() const {
    const Transform* holder = theMatchBall ? theMatchBall->ownerPlayer : nullptr;
    return controllable_.get(holder, [this] { return workOutControllablePlayer(); });
}

Transform* HumanOutfieldPlayer::workOutControllablePlayer() const {
    Transform* self = &transform();
    if (Transform* holder = teamMateWithTheBall()) return holder;
    if (!theBall) return self;
    const Vec3 ball = ballPosition();
    Transform* candidate = self;
    float nearest = Vec3::distance(ball, self->position());
    for (Transform* mate : players) {
        // The asking player's own entry can never beat the distance it starts from.
        if (mate == self) continue;
        const float d = Vec3::distance(ball, mate->position());
        if (d < nearest) {
            candidate = mate;
            nearest = d;
        }
    }
    return candidate;
}

// The same answer as asking whether controllablePlayer() is this player: the team's scan can
// only end on someone else once a team-mate is nearer than this player's own distance, so any
// such mate settles it, whatever the order the team is measured in, and the rest need not be.
bool HumanOutfieldPlayer::isControlled() const {
    const Transform* holder = theMatchBall ? theMatchBall->ownerPlayer : nullptr;
    return controlled_.get(holder, [this] { return workOutWhetherControlled(); });
}

bool HumanOutfieldPlayer::workOutWhetherControlled() const {
    const Transform* self = &transform();
    if (const Transform* holder = teamMateWithTheBall()) return holder == self;
    if (!theBall) return true;
    const Vec3 ball = ballPosition();
    const float own = Vec3::distance(ball, self->position());
    // The mate who was nearer the last time most likely still is, so he is measured first.
    const std::size_t count = players.size();
    std::size_t k = nearerMate_ < count ? nearerMate_ : 0;
    for (std::size_t measured = 0; measured < count; ++measured, k = k + 1 < count ? k + 1 : 0) {
        const Transform* mate = players[k];
        if (mate != self && Vec3::distance(ball, mate->position()) < own) {
            nearerMate_ = k;
            return false;
        }
    }
    return true;
}

bool HumanOutfieldPlayer::nothingStopsPlay() {
    return !PauseController::isPaused && !MatchClock::firstHalfOver && !MatchClock::secondHalfOver;
}

// --- Each frame -------------------------------------------------------------------------------

void HumanOutfieldPlayer::update() {
    if (noControls || !theMatchBall) {
        leaveOpenPlay();
        play(idleClip);
        return;
    }
    const GameManager& match = GameManager::shared();
    if (handOverToSetPiece(match)) return;
    pickUpLooseBall(match);
    isMoving = false;
    if (isControlled() && controlsTakeInput()) playControlled(match);
    runAtTheBallIfFree(match);
    if (!isControlled() && !hasTheBall() && !playing(tackleClip)) moveForward(match);
    settleClips();
    standOnTheGround();
}

bool HumanOutfieldPlayer::handOverToSetPiece(const GameManager& match) {
    platform::Behaviour* handler = nullptr;
    if (match.throwInPending())
        handler = foulHandler;
    else if (match.cornerPending())
        handler = cornerKickHandler;
    if (!handler) return false;
    leaveOpenPlay();
    setEnabled(false);
    handler->setEnabled(true);
    return true;
}

void HumanOutfieldPlayer::pickUpLooseBall(const GameManager& match) {
    if (match.playIsLive && Vec3::distance(ballPosition(), transform().position()) < pickUpDistance)
        theMatchBall->setOwnerIfPossible(&transform());
}

void HumanOutfieldPlayer::playControlled(const GameManager& match) {
    placeHighlight();
    steerWithJoystick(match);
    // Steering may have handed control to a team-mate.
    if (isControlled() && controlsTakeInput()) scanTouches(match);
    sprint();
}

void HumanOutfieldPlayer::placeHighlight() {
    if (!highlight) return;
    const Vec3 p = transform().position();
    highlight->setPosition({p.x, highlightHeight, p.z});
}

void HumanOutfieldPlayer::steerWithJoystick(const GameManager& match) {
    if (!joystick_ || !match.playIsLive) return;
    // The second half only turns the view, so the stick is read the other way round.
    const float sense = match.isFirstHalf ? 1.0f : -1.0f;
    const Vec2 stick = joystick_->position() * sense;
    if (std::fabs(stick.x) <= joystickDeadZone && std::fabs(stick.y) <= joystickDeadZone) return;
    // The run uses last frame's facing; the new one shows from the next frame.
    if (!playing(shotClip))
        transform().translate(Vec3::forward() * (static_cast<float>(moveSpeed) * runFactor * clock().deltaTime()));
    isMoving = true;
    if (!playing(runClip) && !playing(shotClip)) play(runClip);
    transform().setEulerAngles({0, std::atan2(-stick.y, stick.x) * degreesPerRadian + 90.0f, 0});
}

// --- The four buttons -------------------------------------------------------------------------

// A button acts when its finger lifts. A held sprint finger stops the scan at its own touch,
// and any finger lifting before it in the list is taken as the sprint's release, so a pass,
// shot or tackle released while sprinting is lost.
void HumanOutfieldPlayer::scanTouches(const GameManager& match) {
    if (!input_) return;
    const float screenHeight = static_cast<float>(input_->screenHeight());
    for (const platform::Touch& touch : input_->touches())
        if (scanTouch(touch, screenHeight, match) == ScanResult::Stop) return;
}

HumanOutfieldPlayer::ScanResult HumanOutfieldPlayer::scanTouch(const platform::Touch& touch, float screenHeight, const GameManager& match) {
    // Touches count from the bottom, the buttons from the top.
    const Vec2 point{touch.position.x, screenHeight - touch.position.y};
    if (!cancelled(touch) && hasTheBall() && scanWithBall(touch, point) == ScanResult::Stop) return ScanResult::Stop;
    if (cancelled(touch)) {
        clearPressesOnCancel();
        return ScanResult::GoOn;
    }
    if (hasTheBall()) {
        // While a kick is pending every touch that gets here adds another shot.
        if (progress > 0) startSequence(shotSequence());
        return ScanResult::GoOn;
    }
    return scanWithoutBall(touch, point, match);
}

HumanOutfieldPlayer::ScanResult HumanOutfieldPlayer::scanSprintButton(const platform::Touch& touch, Vec2 point) {
    if (heldInside(touch, sprintButtonRect, point)) {
        sprintButtonPressed = true;
        return ScanResult::Stop;
    }
    if (ended(touch) && sprintButtonPressed) {
        sprintButtonPressed = false;
        return ScanResult::Stop;
    }
    return ScanResult::GoOn;
}

HumanOutfieldPlayer::ScanResult HumanOutfieldPlayer::scanWithBall(const platform::Touch& touch, Vec2 point) {
    if (scanSprintButton(touch, point) == ScanResult::Stop) return ScanResult::Stop;
    if (heldInside(touch, passButtonRect, point)) {
        passButtonPressed = true;
    } else if (ended(touch) && passButtonPressed) {
        passButtonPressed = false;
        startSequence(groundPassSequence());
        return ScanResult::Stop;
    }
    if (heldInside(touch, shootButtonRect, point)) {
        shootButtonPressed = true;
    } else if (ended(touch) && shootButtonPressed) {
        shootButtonPressed = false;
        progress = 1;
        startSequence(shotSequence());
        return ScanResult::Stop;
    }
    return ScanResult::GoOn;
}

HumanOutfieldPlayer::ScanResult HumanOutfieldPlayer::scanWithoutBall(const platform::Touch& touch, Vec2 point, const GameManager& match) {
    if (scanSprintButton(touch, point) == ScanResult::Stop) return ScanResult::Stop;
    if (heldInside(touch, tackleButtonRect, point)) {
        tackleButtonPressed = true;
    } else if (ended(touch) && tackleButtonPressed) {
        tackleButtonPressed = false;
        attemptTackle(match);
        return ScanResult::Stop;
    }
    return ScanResult::GoOn;
}

// A cancelled touch (the window lost focus) lets go of every button but the tackle.
void HumanOutfieldPlayer::clearPressesOnCancel() {
    sprintButtonPressed = false;
    passButtonPressed = false;
    shootButtonPressed = false;
}

// Stamina is never refilled: ten seconds of sprint per player and match scene.
void HumanOutfieldPlayer::sprint() {
    const bool sprinting = sprintButtonPressed && sprintStamina > 0;
    if (sprinting) {
        sprintStamina -= clock().deltaTime();
        moveSpeed = sprintSpeed;
        setRunClipSpeed(sprintClipSpeed);
    } else {
        setRunClipSpeed(1.0f);
        moveSpeed = walkSpeed;
    }
    afterSprint(sprinting);
}

bool HumanOutfieldPlayer::tackleRested() const { return clock().time() - lastTackleTime > secondsBetweenTackles; }

// The clip, the steal and the new tackle time happen even when the ball refuses the steal.
void HumanOutfieldPlayer::attemptTackle(const GameManager& match) {
    Transform* holder = theMatchBall->ownerPlayer;
    if (!tackleRested() || !holder ||
        Vec3::distance(holder->position(), transform().position()) >= tackleReach || !match.playIsLive)
        return;
    if (auto* holderClips = holder->gameObject().getComponentInChildren<platform::ClipPlayer>())
        holderClips->play(tackleClip);
    theMatchBall->setOwner(&transform());
    lastTackleTime = clock().time();
}

// --- Running ----------------------------------------------------------------------------------

void HumanOutfieldPlayer::runAtTheBallIfFree(const GameManager& match) {
    // With the ball and no joystick the controlled player stands; without it, it chases, or
    // before play is live walks home, when its kind says so.
    if (!isMoving && runsAtTheBall(match) && mayRunAtTheBall()) moveTowardsTheBall(match);
}

bool HumanOutfieldPlayer::mayRunAtTheBall() const { return isControlled() && !hasTheBall() && !playing(tackleClip); }

void HumanOutfieldPlayer::moveTowardsTheBall(const GameManager& match) {
    if (playing(shotClip) || playing(passClip) || playing(tackleClip)) return;
    isMoving = false;
    const Vec3 ball = ballPosition(), me = transform().position();
    const Vec3 target = match.playIsLive ? Vec3{ball.x, me.y, ball.z} : initialPosition;
    const Vec3 way = wayTo(me, target);
    turnAlong(way);
    if (Vec3::distance(me, target) > closeEnoughToTarget) {
        isMoving = true;
        runAlong(me, way);
    }
    if (isMoving && !playing(runClip)) play(runClip);
}

void HumanOutfieldPlayer::moveForward(const GameManager& match) {
    isMoving = false;
    retargetByRole();
    if (!match.playIsLive) targetPosition = initialPosition;
    const Vec3 me = transform().position();
    if (Vec3::distance(me, targetPosition) > arrived) {
        isMoving = true;
        const Vec3 way = wayTo(me, targetPosition);
        turnAlong(way);
        runAlong(me, way);
    } else {
        isMoving = false;
        turnAlong(wayTo(me, ballPosition()));
    }
    play(isMoving ? platform::ClipName(runClip) : platform::ClipName(idleClip));
}

// A new point is taken only once the old one is reached, and then only when the ball has
// passed the player (ahead for attackers, behind for the others) or drifted away from it.
void HumanOutfieldPlayer::retargetByRole() {
    switch (roleOf(playerType)) {
        case Role::Attacker: retargetForward(attackerLead, forwardDrift); break;
        case Role::Midfielder: retargetForward(midfielderLag, forwardDrift); break;
        case Role::Defender: retargetDefender(); break;
        case Role::None: break;
    }
}

void HumanOutfieldPlayer::retargetForward(float aheadOfTheBall, float ballLeavesTarget) {
    const Vec3 ball = ballPosition(), me = transform().position();
    const bool ballPassed = aheadOfTheBall > 0 ? ball.x > me.x : ball.x < me.x;
    if ((ballPassed || Vec3::distance(ball, targetPosition) > ballLeavesTarget) &&
        Vec3::distance(me, targetPosition) < arrived)
        targetPosition = {ball.x + aheadOfTheBall, me.y, randomAcrossBand()};
}

void HumanOutfieldPlayer::retargetDefender() {
    const Vec3 ball = ballPosition(), me = transform().position();
    const float homeToTarget = Vec3::distance(initialPosition, targetPosition);
    if ((ball.x < me.x || Vec3::distance(ball, targetPosition) > defenderDrift) &&
        Vec3::distance(me, targetPosition) < arrived && homeToTarget < defenderLeash)
        targetPosition = {ball.x + defenderLag, me.y, randomAcrossBand()};
    else if (homeToTarget > defenderFallBack)
        targetPosition = initialPosition;
}

float HumanOutfieldPlayer::randomAcrossBand() {
    return onLeftSide(playerType) ? random().range(bandNear, bandFar) : random().range(-bandFar, -bandNear);
}

// A player's turn leaves him where he stands, so one way serves both the turn and the run after it.
Vec3 HumanOutfieldPlayer::wayTo(Vec3 me, Vec3 point) { return (point - me).normalized(); }

void HumanOutfieldPlayer::turnAlong(Vec3 direction) {
    // Standing on the point faces nowhere in particular: keep the facing rather than snap to +z.
    if (direction.sqrMagnitude() == 0) return;
    const platform::Quat facing = platform::Quat::lookRotation(direction);
    // Only the yaw: a player never leans toward a point above or below it.
    const platform::Quat yaw = platform::Quat{0, facing.y, 0, facing.w}.normalized();
    transform().setRotation(platform::Quat::slerp(transform().rotation(), yaw, clock().deltaTime() * turnRate));
}

void HumanOutfieldPlayer::runAlong(Vec3 me, Vec3 direction) {
    transform().setPosition(me + direction * (static_cast<float>(moveSpeed) * runFactor * clock().deltaTime()));
}

void HumanOutfieldPlayer::settleClips() {
    if (!isMoving && !playing(idleClip) && !playing(shotClip) && !playing(passClip) && !playing(tackleClip))
        play(idleClip);
    if (!playing(runClip) && isMoving && !playing(shotClip) && !playing(tackleClip)) play(runClip);
}

// The walls round the pitch stop the ball but not the players, so a player is kept a step
// inside them: one who ran on into a wall would carry the ball, half a unit ahead of him,
// through it and out of the stadium.
void HumanOutfieldPlayer::standOnTheGround() {
    const Vec3 p = transform().position();
    transform().setPosition({std::clamp(p.x, -furthestAlong, furthestAlong), 0.0f,
                             std::clamp(p.z, -furthestAcross, furthestAcross)});
}

// --- Passes and shots -------------------------------------------------------------------------

// Not aimed: the shot goes where the player faces.
platform::Sequence HumanOutfieldPlayer::shotSequence() {
    ShotKick::windUp(clips_.clips(), progress);
    co_await platform::waitSeconds(kickDelay);
    if (!theMatchBall) co_return;
    kickShot();
    progress = 0;
}

// Each sequence reads progress again after its wait: a shot that lands meanwhile zeroes it,
// and with it the strength of this pass.
platform::Sequence HumanOutfieldPlayer::groundPassSequence() {
    const Receiver receiver = chooseReceiver();
    if (!receiver.node) {
        progress = 0;
        co_return;
    }
    play(passClip);
    progress = 1;
    faceReceiverWithBall(receiver);
    co_await platform::waitSeconds(kickDelay);
    if (!theMatchBall) co_return;
    AudioManager::playKickSound();
    faceReceiverWithBall(receiver);
    theMatchBall->setFree();
    kickBall(theBall->transform().forward() * (receiver.distance * passImpulsePerUnit * progress));
    groundPassKicked(receiver.distance);
    progress = 0;
}

// The most advanced team-mate between 2 and 80 away; on equal x the earlier in the list.
HumanOutfieldPlayer::Receiver HumanOutfieldPlayer::chooseReceiver() const {
    Receiver best;
    float bestX = -100.0f;
    const Vec3 me = transform().position();
    for (Transform* mate : players) {
        if (mate == &transform()) continue;
        const Vec3 p = mate->position();
        const float d = Vec3::distance(p, me);
        if (p.x > bestX && d > nearestReceiver && d < farthestReceiver) {
            best = {mate, d};
            bestX = p.x;
        }
    }
    return best;
}

void HumanOutfieldPlayer::faceReceiverWithBall(const Receiver& receiver) {
    transform().setRotation(
        platform::Quat::lookRotation((receiver.node->position() - transform().position()).normalized()));
    const Vec3 facing = transform().eulerAngles();
    orientBall({facing.x * progress, facing.y, facing.z});
}

void HumanOutfieldPlayer::orientBall(Vec3 eulerDegrees) { theBall->transform().setEulerAngles(eulerDegrees); }

void HumanOutfieldPlayer::kickBall(Vec3 impulse) {
    if (ballBody_) ballBody_->addImpulse(impulse);
}

Vec3 HumanOutfieldPlayer::ballPosition() const { return theBall->transform().position(); }

// --- The buttons ------------------------------------------------------------------------------

// Shoot and tackle share a place, so only one of them shows: shoot with the ball, tackle
// without it, and tackle only once the last attempt is three seconds old. The buttons only
// show here (touches reach them in update), so where nothing is drawn there is nothing to do.
void HumanOutfieldPlayer::onGUI() {
    if (!gui_ || !gui_->drawn()) return;
    if (!nothingStopsPlay() || !GameManager::shared().playIsLive) return;
    if (hasTheBall()) {
        drawButton(sprintButtonRect, sprintButtonPressed, sprintButton, sprintButtonPressedPicture);
        drawButton(passButtonRect, passButtonPressed, passButton, passButtonPressedPicture);
        drawButton(shootButtonRect, shootButtonPressed, shootButton, shootButtonPressedPicture);
    } else if (isControlled()) {
        drawButton(sprintButtonRect, sprintButtonPressed, sprintButton, sprintButtonPressedPicture);
        if (tackleRested()) drawButton(tackleButtonRect, tackleButtonPressed, tackleButton, tackleButtonPressedPicture);
    }
}

// The GUI keeps only what the repaint pass draws, so calling this on every pass is harmless.
void HumanOutfieldPlayer::drawButton(platform::Rect rect, bool pressed, const std::shared_ptr<const platform::Texture>& normal,
                        const std::shared_ptr<const platform::Texture>& selected) const {
    if (gui_) gui_->drawTexture(rect, pressed ? selected.get() : normal.get());
}

// --- Clips ------------------------------------------------------------------------------------

bool HumanOutfieldPlayer::playing(platform::ClipName clip) const { return clips_.isPlaying(clip); }

// Playing a clip stops all others; the one already playing goes on where it is.
void HumanOutfieldPlayer::play(platform::ClipName clip) {
    clips_.play(clip);
}

void HumanOutfieldPlayer::setRunClipSpeed(float speed) {
    if (platform::ClipState* run = clips_.state(runClip)) run->setSpeed(speed);
}

}  // namespace game
