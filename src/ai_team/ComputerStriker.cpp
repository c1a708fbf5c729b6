#include "ai_team/ComputerStriker.h"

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
    {&ComputerStriker::formationSlot1Free, 15, 5},
    {&ComputerStriker::formationSlot2Free, -15, 5},
    {&ComputerStriker::formationSlot3Free, -15, -5},
    {&ComputerStriker::formationSlot4Free, 15, -5},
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

ComputerStriker::ComputerStriker() : ComputerOutfieldPlayer(strikerRules) {}

void ComputerStriker::resetToStartOfRun() {
    opponentPassSpeed = firstPassSpeed;
    for (const FormationSlot& slot : strikerSlots) *slot.available = true;
}

void ComputerStriker::start() {
    opponentPassSpeed = firstPassSpeed;
    ComputerOutfieldPlayer::start();
    collectTagged(roleTag, strikers);
    input_ = engine().system<platform::Input>();
    gui_ = engine().system<platform::Gui>();
    if (!input_ || !gui_)
        platform::Log::warning("striker '" + gameObject().name() + "': no Input or Gui system, so no credit line");
}

// --- Each frame -------------------------------------------------------------------------------

void ComputerStriker::update() {
    if (!ballInScene()) return;
    const GameManager& match = GameManager::shared();
    if (setPiecePending(match)) {
        standFacingTheBall();
        return;
    }
    pickUpLooseBall(match);
    isMoving = false;
    if (shouldChase(match)) moveTowardsTheBall();
    if (shouldSupport(match)) moveForward();
    if (shouldCarry(match)) moveForGoal();
    playIdleWhenStill();
    tackleWithinReach(match);
    countDownPassTimers();
    runCreditTimer();
    watchCreditGesture();
    passOrShoot(match);
    standOnTheGround();
}

void ComputerStriker::runCreditTimer() {
    creditSecondsLeft -= clock().deltaTime();
    if (creditSecondsLeft <= 0) creditAllowed = false;
}

// The line stays up until creditSeconds after the sixth finger has left.
void ComputerStriker::watchCreditGesture() {
    if (!input_ || input_->touchCount() < creditTouches) return;
    creditAllowed = true;
    creditSecondsLeft = creditSeconds;
}

// Nothing stops a kick already under way: the ball stays at the holder's feet for the first
// kickDelay, so a new sequence starts on every frame of it, and each one releases and kicks
// the ball again when its own wait ends.
void ComputerStriker::passOrShoot(const GameManager& match) {
    // The holder is always its role's active player.
    if (!hasTheBall() || !match.playIsLive) return;
    if (opponentNearBy() && timeToPass < 0) {
        startSequence(passSequence());
    } else if (goal && transform().position().x < shootingLine) {
        faceGoal();
        startSequence(shotSequence());
    }
}

// --- Passing and shooting ---------------------------------------------------------------------

void ComputerStriker::playKickOffPass() { startSequence(passSequence()); }

// The pass goes along the flat line to where the receiver stands at the kick; the receiver is
// not told and does not come for it.
platform::Sequence ComputerStriker::passSequence() {
    PassReceiverChoice choice;
    choice.consider(transform(), strikers);
    if (!choice.receiver) co_return;
    play(passClip);
    co_await platform::waitSeconds(kickDelay);
    releaseBall();
    AudioManager::playKickSound();
    turnToReceiver(*choice.receiver);
    kickAlongFacing(progress * passPitchPerProgress, opponentPassSpeed);
    co_await platform::waitSeconds(passAftermath);
    opponentPassSpeed = laterPassSpeed;
    progress = 0;
}

// The per-frame decision has just turned the striker toward the goal.
platform::Sequence ComputerStriker::shotSequence() {
    play(shotClip);
    co_await platform::waitSeconds(kickDelay);
    shootAlongFacing(shotPitchChange, shotImpulse);
}

// --- The credit line --------------------------------------------------------------------------

// Every striker draws it, in the same place.
void ComputerStriker::onGUI() {
    if (!gui_ || !creditAllowed || creditSecondsLeft <= 0) return;
    platform::GuiStyle style;
    style.fontSize = static_cast<int>(static_cast<float>(gui_->screenHeight()) * creditFontSize / layoutHeight);
    gui_->label(creditRect(), creditLine, style);
}

platform::Rect ComputerStriker::creditRect() const {
    const auto w = static_cast<float>(gui_->screenWidth());
    const float unit = static_cast<float>(gui_->screenHeight()) / layoutHeight;
    return {0, creditTop * unit, w, creditHeight * unit};
}

}  // namespace game
