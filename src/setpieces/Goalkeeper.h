#pragma once

#include "match/ClipNames.h"
#include "platform/animation/KnownClips.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"
#include "setpieces/GoalkeeperRules.h"

namespace platform {
class ClipPlayer;
class GameObject;
class Transform;
}  // namespace platform

namespace game {

class MatchBall;
class GameManager;

// A goalkeeper that no human steers. Each frame it decides from the ball alone (where it is,
// how high, whether it is a shot and who holds it) whether to dive to one side, chase and
// smother the ball, shuffle along its line, stand in its guard stance or go back to its
// starting spot. A caught ball stops play; once the keeper has held it for more than two
// seconds it hands over to the goal kick on the same object, which hands back when it has
// kicked. Left and right are the keeper's own: the ball's side is measured across the way the
// keeper faces, and it dives and shuffles along its own right direction, so always toward the
// ball and to the side its clip shows, whichever way a chase or a goal kick has turned it.
//
// A save runs: dive or chase, smother, catch, lift, hand-over. A catch may be refused by the
// ball (its steal cooldown); the keeper then treats the ball as loose again on the next frames.
class Goalkeeper : public platform::Behaviour {
public:
    // A held ball goes to the goal kick after more than this.
    static constexpr float holdSeconds = 2.0f;
    static constexpr float runSpeed = 5.0f;
    static constexpr float shuffleSpeed = 2.0f;
    // A ball at least this high is dived for high.
    static constexpr float highBallHeight = 0.5f;
    // Closer than this the keeper stops running and smothers.
    static constexpr float runReach = 1.0f;
    static constexpr float smotherCatchReach = 2.5f;
    // The ball deeper than this is lifted when held, and watched in the guard stance: the
    // keeper shuffles to follow a ball more than shuffleOffset to one side while it is less
    // than guardWidth across from the middle of the goal.
    static constexpr float liftDepth = 43.0f;
    static constexpr float guardDepth = 34.0f;
    static constexpr float shuffleOffset = 1.0f;
    static constexpr float guardWidth = 3.4f;

    // Where a caught ball sits: the keeper's node tagged "Hand". Set by the scene.
    platform::Transform* hand = nullptr;
    // The match ball and its script, found when the scene starts the keeper.
    platform::GameObject* theBall = nullptr;
    MatchBall* matchBall = nullptr;
    // The smother clip has been started for this approach; cleared when a caught ball is lifted.
    bool smotherStarted = false;
    // From a catch until the keeper has started lifting the ball.
    bool liftPending = false;
    // Where and how the scene started the keeper: the spot it goes home to.
    platform::Vec3 homePosition;
    platform::Quat homeRotation;
    // Game clock of the last catch; the scene's start counts as one.
    float lastCatchTime = 0;

    // The ball is in this keeper's hand.
    bool holdsTheBall() const;

    // Home where it stands; finds the ball and its model's clips.
    void start() override;
    void update() override;

protected:
    explicit Goalkeeper(const GoalkeeperRules& rules) : rules_(rules) {}

private:
    using Clips = GoalkeeperClipNames;

    bool heldLongEnough() const;
    void handOverToGoalKick();
    bool shouldDive(float distance) const;
    void dive(float distance);
    void catchTheBall();
    bool mayCatchAgain() const;
    void chase(float distance);
    void runAtTheBall();
    void smother(float distance);
    void liftTheBall();
    void guard();
    void goHome();
    void slideSideways(float speed);
    void standOnTheGround();

    // The ball's depth toward this keeper's goal line, and the keeper's own.
    float depth(platform::Vec3 point) const { return rules_.goalSide * point.x; }
    bool periodCounts(const GameManager& match) const;
    platform::Vec3 ballPosition() const;
    // How far the ball is to the keeper's right (below 0: to its left): keeper z minus ball z
    // while the keeper faces +x (its right is -z), the other way round while it faces -x.
    float sideOffset() const;
    bool playing(platform::ClipName clip) const;
    // Stops every other clip; a clip that is already playing goes on.
    void play(platform::ClipName clip);
    bool diving() const;

    const GoalkeeperRules& rules_;
    platform::KnownClips clips_;
};

}  // namespace game
