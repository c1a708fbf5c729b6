#pragma once

#include "ai_team/FormationSlot.h"

#include <limits>
#include <optional>
#include <span>

namespace game {

// What tells the computer's roles apart where they share one design: the stretch of the pitch
// (by the ball's x) in which each goes for the ball and runs in support, how long it marks and
// presses a holder, its formation slots, what play must be live for, and how its passes and
// shots go. Pitch frame: the computer's team attacks the goal at -x.
struct RoleRules {
    static constexpr float anywhere = std::numeric_limits<float>::infinity();

    // An open stretch of x: both ends excluded.
    struct Band {
        float from;
        float to;
        constexpr bool holds(float x) const { return x > from && x < to; }
    };

    // How the run and idle clips follow a chase or a support run.
    enum class MoveClips {
        // The run clip waits for a tackle or a shot under way to end; a tackle keeps the run on.
        LetTacklesAndShotsEnd,
        // Run while moving, idle while standing, whatever else was playing.
        RunOrIdle,
    };

    // When the receiver of a pass is chosen.
    enum class ReceiverChoice {
        // Before the pass clip: with nobody to pass to there is no pass at all.
        BeforeTheClip,
        // Just before the release: with nobody to pass to the passer keeps the ball.
        AtTheRelease,
    };

    struct Pass {
        bool needsLivePlay;
        ReceiverChoice receiverChoice;
        bool kickSound;
        // How long the sequence goes on after its kick before it ends.
        float aftermath;
    };

    struct Shot {
        // A holder nearer the attacked goal than this x shoots.
        float shootingLine;
        // A holder also shoots once its pass lock has run out, wherever it is: a clearance.
        bool onceThePassLockEnds;
        bool needsLivePlay;
        // A ball already flying from a shot is not shot again.
        bool holdsFireWhileTheBallIsKicked;
        // Change of the shooter's pitch for the ball, in degrees (negative lifts).
        float pitchChange;
        float impulse;
    };

    std::span<const FormationSlot> formationSlots;

    Band chaseBand;
    // A player waiting for a pass still chases a ball this close.
    float chaseWhileWaitingWithin;
    // A held ball is chased only this close; a loose one anywhere in the band.
    float chaseHeldBallWithin;
    // A ball that a team-mate holds is covered from the marking position, never pressed or
    // tackled for; a role that does not cover leaves it to the holder and runs in support.
    bool coversTeamMates;
    // The pressing cycle: seconds on the marking position before going for the ball, then
    // seconds going for it before marking again.
    float markFor;
    float pressFor;
    // The marking position is this far from the ball toward the computer's own goal (+x).
    float markingDistance;
    // The chase sets the backward walk's playback speed to this, if the role has one.
    std::optional<float> backpedalClipSpeed;

    Band supportBand;
    // The support run's speed, as a share of moveSpeed.
    float supportSpeedFactor;
    // The support position lies xOffset ahead of the ball while the computer's side holds it
    // and xOffset behind it otherwise; a role that keeps its side always takes ball x + xOffset.
    bool supportSwapsWithPossession;

    // The chase of a held ball, the support run and the carry wait for live play. A role that
    // moves while play is stopped as well walks home then: its targets are home.
    bool movesOnlyInLivePlay;
    // A tackle under way holds the chase, the support run and the carry where they are.
    bool tackleHoldsMoves;
    MoveClips moveClips;

    Pass pass;
    Shot shot;
};

}  // namespace game
