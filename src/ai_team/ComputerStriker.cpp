#include "ai_team/ComputerStriker.h"

#include "match/PauseController.h"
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
    .chaseWhileWaitingWithin = ComputerStriker::chaseWhileWaitingWithin,
    .chaseHeldBallWithin = RoleRules::anywhere,
    .coversTeamMates = false,
    .markFor = 3.0f,
    .pressFor = 4.0f,
    .markingDistance = 10.0f,
    .backpedalClipSpeed = std::nullopt,
    .supportBand = {-30.0f, 30.0f},
    .supportSpeedFactor = 0.7f,
    .supportSwapsWithPossession = true,
    .movesOnlyInLivePlay = true,
    .tackleHoldsMoves = true,
    .moveClips = RoleRules::MoveClips::LetTacklesAndShotsEnd,
    .pass = {.needsLivePlay = true,
             .receiverChoice = RoleRules::ReceiverChoice::BeforeTheClip,
             .kickSound = true,
             .aftermath = ComputerStriker::passAftermath},
    .shot = {.shootingLine = ComputerStriker::shootingLine,
             .onceThePassLockEnds = false,
             .needsLivePlay = true,
             .holdsFireWhileTheBallIsKicked = false,
             .pitchChange = ComputerStriker::shotPitchChange,
             .impulse = ComputerStriker::shotImpulse},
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
    FormationSlot::freeAll(strikerSlots);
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
    ComputerOutfieldPlayer::update();
    runCreditTimer();
    watchCreditGesture();
}

void ComputerStriker::runCreditTimer() {
    creditSecondsLeft -= clock().deltaTime();
    if (creditSecondsLeft <= 0) creditAllowed = false;
}

// The line stays up until creditSeconds after the sixth finger has left. Fingers on the
// pause panel or on a full-screen advert (which pauses the game) are not on the pitch.
void ComputerStriker::watchCreditGesture() {
    if (!input_ || PauseController::isPaused || input_->touchCount() < creditTouches) return;
    creditAllowed = true;
    creditSecondsLeft = creditSeconds;
}

void ComputerStriker::playKickOffPass() { startSequence(passSequence()); }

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
