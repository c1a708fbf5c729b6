/*
 * Sets up the computer's midfielders as a table of rules and one player list, which serves both to
 * pick the active midfielder and to find pass receivers. The base class runs each frame from
 * these, and calls waitOutSetPiece in place of its usual decisions while a set piece is pending.
 */
#include "ai_team/ComputerMidfielder.h"

#include "match/GameManager.h"

namespace game {

namespace {

constexpr FormationSlot midfielderSlots[] = {
    {&ComputerMidfielder::formationSlot1Free, 15, 5},
    {&ComputerMidfielder::formationSlot2Free, -15, 5},
    {&ComputerMidfielder::formationSlot3Free, -15, -5},
    {&ComputerMidfielder::formationSlot4Free, 15, -5},
};

// A ball held at x 10 is marked at x 20. While play is stopped the only run left is the chase of a
// loose ball, which then leads home. The shot does not wait for the pass lock: a holder at x -33
// shoots unless a pass is due first.
constexpr RoleRules midfielderRules{
    .formationSlots = midfielderSlots,
    .chaseBand = {-30.0f, 30.0f},
    .chaseWhileWaitingWithin = ComputerMidfielder::chaseWhileWaitingWithin,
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
    .tackleHoldsMoves = false,
    .moveClips = RoleRules::MoveClips::RunOrIdle,
    .pass = {.needsLivePlay = false,
             .receiverChoice = RoleRules::ReceiverChoice::AtTheRelease,
             .kickSound = true,
             .aftermath = 0},
    .shot = {.shootingLine = ComputerMidfielder::shootingLine,
             .onceThePassLockEnds = false,
             .needsLivePlay = false,
             .holdsFireWhileTheBallIsKicked = false,
             .pitchChange = ComputerMidfielder::shotPitchChange,
             .impulse = ComputerMidfielder::shotImpulse},
};

}  // namespace

ComputerMidfielder::ComputerMidfielder() : ComputerOutfieldPlayer(midfielderRules) {}

void ComputerMidfielder::resetToStartOfRun() { FormationSlot::freeAll(midfielderSlots); }

void ComputerMidfielder::start() {
    ComputerOutfieldPlayer::start();
    // With this list empty the player would count itself active however far it is from the ball.
    collectTagged(roleTag, midfielders);
}

void ComputerMidfielder::waitOutSetPiece(const GameManager& match) {
    // A pending throw-in looks at foulHandler alone: if that is null the midfielder stands, even
    // with a cornerKickHandler set.
    platform::Behaviour* handler = match.throwInPending() ? foulHandler : cornerKickHandler;
    if (!handler) {
        standFacingTheBall();
        return;
    }
    // Nothing here enables this behaviour again, so it is switched off only once a handler is
    // known to exist.
    setEnabled(false);
    handler->setEnabled(true);
}

}  // namespace game
