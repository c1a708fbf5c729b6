#pragma once

#include "ai_team/RoleRules.h"
#include "platform/animation/KnownClips.h"
#include "match/ClipNames.h"
#include "platform/core/Behaviour.h"
#include "platform/core/PlacementMemo.h"
#include "platform/core/Quat.h"
#include "platform/core/Sequence.h"
#include "platform/core/Vec3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {
class ClipPlayer;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace platform

namespace game {

class MatchBall;
class GameManager;
struct PassReceiverChoice;

// What every outfield player of the computer's team has in common, whatever its role. There is
// no coordinator: each frame each player decides for itself, from the ball, its holder, the
// match state's flags and its own timers, whether to chase the ball, press its holder, run in
// support, carry the ball toward goal, pass, shoot or walk home. Players of one role agree only
// on who the role's active player is (the one that goes for the ball), by the same rule
// computed by each, and each takes one of the role's formation slots when the scene starts it.
// No computer player goes for a ball that a computer team-mate holds, of whatever role.
//
// The roles (ComputerStriker, ComputerMidfielder, ComputerDefender) run this one per-frame
// decision and these pass and shot sequences; a role supplies its RoleRules, its list of
// fellow role players and whom it passes to, and overrides the few steps it takes its own way.
//
// Pitch frame: the computer's team attacks the goal at -x and defends the one at +x in both
// halves; z runs across the pitch, y is height.
class ComputerOutfieldPlayer : public platform::Behaviour {
public:
    static constexpr std::int32_t defaultMoveSpeed = 5;
    // Chases and carries run at moveSpeed times this.
    static constexpr float runFactor = 0.65f;
    // Closer than this to the ball, a player picks up a loose ball and tackles its holder.
    static constexpr float ballReach = 0.5f;
    // A human player closer than this makes the holder pass.
    static constexpr float opponentNearDistance = 2.0f;
    // A player later in the role's list is the active player unless it is at least this much
    // further from the ball.
    static constexpr float activeMargin = 1.0f;
    // Chases and support runs change course at most this often, in visible steps.
    static constexpr float secondsBetweenTurns = 0.3f;
    // A turn takes this share of the way per second of frame time (all of it below 100
    // frames a second).
    static constexpr float turnRate = 100.0f;
    // How near each move comes to its target before the player stands.
    static constexpr float chaseArrival = 0.4f;
    static constexpr float supportArrival = 2.0f;
    static constexpr float carryArrival = 0.5f;
    // A support position across the pitch is kept strictly inside this, else it is level with
    // the ball.
    static constexpr float supportWidth = 37.0f;
    // After a tackle the ball is carried at least this long before a pass.
    static constexpr float passLockAfterTackle = 5.0f;
    static constexpr float passWaitSeconds = 1.0f;
    // A pass or shot leaves the foot this long after its clip starts.
    static constexpr float kickDelay = 0.3f;
    // The lift of a pass per unit of progress, as a change of pitch (negative lifts).
    static constexpr float passPitchPerProgress = -25.0f;

    // The human team's outfield players, as the scene started this player.
    std::vector<platform::Transform*> opponents;
    // The goal this player attacks: the one at -x. Set by the scene.
    platform::Transform* goal = nullptr;
    std::int32_t moveSpeed = defaultMoveSpeed;
    // Home: where the scene started the player. The kick-off moves it for the striker that
    // kicks off.
    platform::Vec3 homePosition;
    // The point the current move steers for.
    platform::Vec3 targetPosition;
    platform::GameObject* theBall = nullptr;
    MatchBall* theMatchBall = nullptr;
    // This player's support position, relative to the ball, from its formation slot.
    std::int32_t zOffset = 0;
    std::int32_t xOffset = 0;
    // The charge of a pass, which lifts it; nothing charges it, so passes stay flat.
    float progress = 0;
    // A pass needs this below 0; set by a tackle, counting down every frame.
    float timeToPass = 0;
    // While above 0 the player chases only a ball within its role's reach for a waiting
    // player and makes no support run.
    float passWaitLeft = 0;
    // The player moved, or was set to move, this frame.
    bool isMoving = false;
    // Game clock of the last course change of a chase or support run.
    float lastTurnTime = 0;
    // The pressing cycle: seconds in the current phase, and whether the phase is the one of
    // going straight for a held ball.
    float pressingClock = 0;
    bool isPressing = false;

    bool hasTheBall() const;
    // Someone holds the ball, and that someone is a computer outfield player (any role).
    bool teamHasTheBall() const;
    bool opponentNearBy() const;
    // The active player of the role: the holder if this player holds the ball, else the
    // nearest to the ball, except that a later entry of the role's list wins unless it is at
    // least activeMargin further away. Worked out again only after something moved or the
    // ball changed feet.
    platform::Transform* controllablePlayer() const;
    // Chase and press: at the ball or at the marking position in the role's chase band, home
    // outside it or while play is stopped.
    void moveTowardsTheBall(const GameManager& match);
    // Support run: to the position the formation slot gives relative to the ball inside the
    // role's support band, home outside it.
    void moveForward(const GameManager& match);
    // Carries the ball toward goal.
    void moveForGoal();
    void waitForPass();

    // To the team-mate furthest ahead along the facing, flat; the role decides when it looks
    // for one, what it does without one and how hard it kicks.
    platform::Sequence passSequence();
    // Along the player's facing, lifted by the role's angle.
    platform::Sequence shotSequence();

    // Home and target where it stands; finds the ball, the human players and its model, and
    // takes a formation slot.
    void start() override;
    // The per-frame decision: set pieces, pick-up, chase, support, carry, tackle, timers,
    // pass or shot, in that order.
    void update() override;

protected:
    explicit ComputerOutfieldPlayer(const RoleRules& rules) : rules_(rules) {}

    // The players of this one's role, itself included, in the order the tag search gave them.
    virtual const std::vector<platform::Transform*>& roleGroup() const = 0;
    // Scans the team-mates this role passes to, in the role's order; by default its own group.
    virtual void considerReceivers(PassReceiverChoice& choice) const;
    virtual float passImpulse() const = 0;
    // Once a pass sequence has run its course after the kick.
    virtual void passRanItsCourse() {}
    // Each frame while a throw-in or corner is pending, instead of everything else; by default
    // the player faces the ball and stands.
    virtual void waitOutSetPiece(const GameManager& match);

    // Every active object tagged `tag`, in tag-search order.
    void collectTagged(std::string_view tag, std::vector<platform::Transform*>& nodes) const;
    void standFacingTheBall();

private:
    static constexpr const char* idleClip = OutfieldClipNames::idle;
    static constexpr const char* runClip = OutfieldClipNames::run;
    static constexpr const char* tackleClip = OutfieldClipNames::slideTackle;
    static constexpr const char* passClip = OutfieldClipNames::pass;
    static constexpr const char* shotClip = OutfieldClipNames::shot;
    static constexpr const char* backpedalClip = OutfieldClipNames::backpedal;

    void findTheBall();
    void takeFormationSlot();

    // --- What a player sees ---
    platform::Vec3 ballPosition() const;
    float distanceToBall() const;
    bool ballIsLoose() const;
    bool isActivePlayer() const { return controllablePlayer() == &transform(); }
    platform::Transform* workOutControllablePlayer() const;
    // Live play, or a role that moves while play is stopped too.
    bool mayMove(const GameManager& match) const;

    // --- Steps of the per-frame decision ---
    void pickUpLooseBall(const GameManager& match);
    bool shouldChase(const GameManager& match) const;
    bool shouldSupport(const GameManager& match) const;
    bool shouldCarry(const GameManager& match) const;
    void playIdleWhenStill();
    // Takes the ball from a human holder (or a loose one) within reach in live play. The
    // holder's tackle clip and the pass lock happen even when the ball refuses.
    void tackleWithinReach(const GameManager& match);
    void countDownPassTimers();
    // Nothing stops a kick already under way: the ball stays at the holder's feet for the
    // first kickDelay, so a new sequence starts on every frame of it, and each one releases
    // and kicks the ball again when its own wait ends.
    void passOrShoot(const GameManager& match);
    bool shouldPass(const GameManager& match) const;
    bool shouldShoot(const GameManager& match) const;
    void standOnTheGround();
    // At once, toward the goal's point, height included.
    void faceGoal();

    // --- Chase, support and carry ---
    // `me` is where the player stands now.
    platform::Vec3 chaseTarget(platform::Vec3 me, const GameManager& match);
    void runPressingClock();
    platform::Vec3 supportTarget(platform::Vec3 me, const GameManager& match) const;
    // The point at the height of `me`.
    static platform::Vec3 onLevelOf(platform::Vec3 me, platform::Vec3 point);
    // Runs along the player's own facing.
    void runForward(platform::Vec3 me, float speedFactor);
    // The rotation that faces along direction; the current one for a direction of length 0.
    platform::Quat facingAlong(platform::Vec3 direction) const;
    void turnToward(platform::Quat rotation);
    void turnToFaceAboutVertical(platform::Vec3 me, platform::Vec3 point);
    bool heldByTackle() const;
    // After a chase or support step, by the role's clip rule; `keepRunning` is what keeps the
    // run clip on besides moving, where the role lets tackles and shots end.
    void playMoveClip(bool keepRunning);
    void setBackpedalClipSpeed(float speed);

    // --- The kicks that the pass and shot sequences are made of ---
    platform::Transform* chooseReceiver() const;
    void releaseBall();
    // At once and about the vertical axis only, so the pass stays flat.
    void turnToReceiver(const platform::Transform& receiver);
    // Turns the ball to this player's facing with its pitch changed by pitchChange degrees
    // (negative lifts) and drives it along its new forward direction.
    void kickAlongFacing(float pitchChange, float impulse);

    bool playing(platform::ClipName clip) const;
    // Stops every other clip; a clip that is already playing goes on.
    void play(platform::ClipName clip);

    const RoleRules& rules_;
    platform::KnownClips clips_;
    platform::Rigidbody* ballBody_ = nullptr;
    // Keyed by the ball's holder.
    mutable platform::PlacementMemo<platform::Transform*, const platform::Transform*> controllable_;
    // Keyed by the ball.
    mutable platform::PlacementMemo<float, const platform::Transform*> distanceToBall_;
};

}  // namespace game
