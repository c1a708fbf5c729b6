#include "ai_team/AI_Striker.h"

#include "ai_team/PassReceiverChoice.h"
#include "hud_audio/AudioManager.h"
#include "match/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"

#include <string>

namespace game {

namespace {

constexpr FormationSlot strikerSlots[] = {
    {&AI_Striker::Position1Available, 15, 5},
    {&AI_Striker::Position2Available, -15, 5},
    {&AI_Striker::Position3Available, -15, -5},
    {&AI_Striker::Position4Available, 15, -5},
};

constexpr RoleRules strikerRules{
    .formationSlots = strikerSlots,
    .chaseBand = {-55.0f, 0.0f},
    .markFor = 3.0f,
    .pressFor = 4.0f,
    .markingDistance = 10.0f,
    .supportBand = {-30.0f, 30.0f},
    .supportSpeedFactor = 0.7f,
};

// The credit line's place, in the GUI's layout unit (screen height / 640): a band across the
// whole width, a little above the middle of the screen.
constexpr float layoutHeight = 640.0f;
constexpr float creditTop = 260.0f;
constexpr float creditHeight = 60.0f;
constexpr float creditFontSize = 30.0f;

}  // namespace

AI_Striker::AI_Striker() : ComputerOutfieldPlayer(strikerRules) {}

void AI_Striker::resetToStartOfRun() {
    opponentPassSpeed = firstPassSpeed;
    for (const FormationSlot& slot : strikerSlots) *slot.available = true;
}

void AI_Striker::start() {
    opponentPassSpeed = firstPassSpeed;
    ComputerOutfieldPlayer::start();
    collectTagged(roleTag, strikers);
    input_ = engine().system<platform::Input>();
    gui_ = engine().system<platform::Gui>();
    if (!input_ || !gui_)
        platform::Log::warning("striker '" + gameObject().name() + "': no Input or Gui system, so no credit line");
}

// --- Each frame -------------------------------------------------------------------------------

void AI_Striker::update() {
    if (!ballInScene()) return;
    const GameManager& match = GameManager::SharedObject();
    if (setPiecePending(match)) {
        standFacingTheBall();
        return;
    }
    pickUpLooseBall(match);
    isMoving = false;
    if (shouldChase(match)) MoveTowardsTheBall();
    if (shouldSupport(match)) MoveForward();
    if (shouldCarry(match)) MoveForGoal();
    playIdleWhenStill();
    tackleWithinReach(match);
    countDownPassTimers();
    runCreditTimer();
    watchCreditGesture();
    passOrShoot(match);
    standOnTheGround();
}

void AI_Striker::runCreditTimer() {
    delay -= clock().deltaTime();
    if (delay <= 0) Allow = false;
}

// The line stays up until creditSeconds after the sixth finger has left.
void AI_Striker::watchCreditGesture() {
    if (!input_ || input_->touchCount() < creditTouches) return;
    Allow = true;
    delay = creditSeconds;
}

// Nothing stops a kick already under way: the ball stays at the holder's feet for the first
// kickDelay, so a new sequence starts on every frame of it, and each one releases and kicks
// the ball again when its own wait ends.
void AI_Striker::passOrShoot(const GameManager& match) {
    // The holder is always its role's active player.
    if (!HasTheBall() || !match.IsGameReady) return;
    if (OpponentNearBy() && timeToPass < 0) {
        startSequence(MakeAPass());
    } else if (goal && transform().position().x < shootingLine) {
        faceGoal();
        startSequence(KickTheBall());
    }
}

// --- Passing and shooting ---------------------------------------------------------------------

void AI_Striker::MakeAPassMethod() { startSequence(MakeAPass()); }

// The pass goes along the flat line to where the receiver stands at the kick; the receiver is
// not told and does not come for it.
platform::Sequence AI_Striker::MakeAPass() {
    PassReceiverChoice choice;
    choice.consider(transform(), strikers);
    if (!choice.receiver) co_return;
    play(passClip);
    co_await platform::waitSeconds(kickDelay);
    releaseBall();
    AudioManager::PlayKickSound();
    turnToReceiver(*choice.receiver);
    kickAlongFacing(progress * passPitchPerProgress, opponentPassSpeed);
    co_await platform::waitSeconds(passAftermath);
    opponentPassSpeed = laterPassSpeed;
    progress = 0;
}

// The per-frame decision has just turned the striker toward the goal.
platform::Sequence AI_Striker::KickTheBall() {
    play(shotClip);
    co_await platform::waitSeconds(kickDelay);
    shootAlongFacing(shotPitchChange, shotImpulse);
}

// --- The credit line --------------------------------------------------------------------------

// Every striker draws it, in the same place.
void AI_Striker::onGUI() {
    if (!gui_ || !Allow || delay <= 0) return;
    platform::GuiStyle style;
    style.fontSize = static_cast<int>(static_cast<float>(gui_->screenHeight()) * creditFontSize / layoutHeight);
    gui_->label(creditRect(), creditLine, style);
}

platform::Rect AI_Striker::creditRect() const {
    const auto w = static_cast<float>(gui_->screenWidth());
    const float unit = static_cast<float>(gui_->screenHeight()) / layoutHeight;
    return {0, creditTop * unit, w, creditHeight * unit};
}

}  // namespace game
