/*
 * Sets up the computer's defenders as a table of rules and two player lists, from which the base
 * class runs each frame. start fills the lists; the defence alone decides who is active, while
 * both lists supply pass receivers.
 */
#include "ai_team/ComputerDefender.h"

#include "ai_team/PassReceiverChoice.h"

namespace game {

namespace {

constexpr FormationSlot defenderSlots[] = {
    {&ComputerDefender::formationSlot1Free, 5, 5},
    {&ComputerDefender::formationSlot2Free, -5, 5},
    {&ComputerDefender::formationSlot3Free, -5, -5},
};

// A ball held at x 40 is marked at x 45. A pass is tried before a shot, so a holder at x 45 clears
// only once timeToPass is below zero and no opponent is near; below x 30 a running lock no longer
// delays the clearance. The receiver is picked after the kick delay, and with none the ball is
// kept.
constexpr RoleRules defenderRules{
    .formationSlots = defenderSlots,
    .chaseBand = {28.0f, RoleRules::anywhere},
    .chaseWhileWaitingWithin = ComputerDefender::chaseWhileWaitingWithin,
    .chaseHeldBallWithin = ComputerDefender::chaseHeldBallWithin,
    .coversTeamMates = true,
    .markFor = 4.0f,
    .pressFor = 5.0f,
    .markingDistance = 5.0f,
    .backpedalClipSpeed = ComputerDefender::backpedalClipSpeed,
    .supportBand = {28.0f, RoleRules::anywhere},
    .supportSpeedFactor = 0.65f,
    .supportSwapsWithPossession = false,
    .movesOnlyInLivePlay = false,
    .tackleHoldsMoves = false,
    .moveClips = RoleRules::MoveClips::RunOrIdle,
    .pass = {.needsLivePlay = false,
             .receiverChoice = RoleRules::ReceiverChoice::AtTheRelease,
             .kickSound = false,
             .aftermath = 0},
    .shot = {.shootingLine = ComputerDefender::clearingLine,
             .onceThePassLockEnds = true,
             .needsLivePlay = true,
             .holdsFireWhileTheBallIsKicked = true,
             .pitchChange = ComputerDefender::clearancePitchChange,
             .impulse = ComputerDefender::clearanceImpulse},
};

}  // namespace

ComputerDefender::ComputerDefender() : ComputerOutfieldPlayer(defenderRules) {}

// The slots are static and outlive the players, so a second run would otherwise find them taken.
void ComputerDefender::resetToStartOfRun() { FormationSlot::freeAll(defenderSlots); }

void ComputerDefender::start() {
    ComputerOutfieldPlayer::start();
    collectTagged(roleTag, defenders);
    collectTagged(SceneTags::computerMidfielder, midfielders);
}

void ComputerDefender::considerReceivers(PassReceiverChoice& choice) const {
    choice.consider(transform(), defenders);
    choice.consider(transform(), midfielders);
}

}  // namespace game
