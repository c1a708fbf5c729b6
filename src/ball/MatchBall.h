#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

#include <string>

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

namespace game {

class GameManager;

// The one ball of the match scene and the single arbiter of who has it. Free, it flies and
// rolls under the physics; owned, it is carried each frame: in live play just in front of its
// holder's feet, and while play is stopped or a throw-in is pending exactly at its holder's
// node (a keeper's hand keeps it through a stop; everyone else loses it). Two cooldowns
// counted from lastTime keep it from changing hands at once: a loose-ball pickup waits more
// than 1 second after a release, steal or reset, a tackle or catch more than 2 seconds. It
// also caps its own speed and keeps itself from sinking through the pitch.
//
// Set pieces and keepers write ownerPlayer directly (to free the ball or hand it to a
// thrower); writing ownerPlayer empty with lastTime = now is the same as setFree(). Holders
// are players and hands of the same scene, which end with the ball.
class MatchBall : public platform::Behaviour {
public:
    static constexpr float pickupCooldown = 1.0f;
    static constexpr float stealCooldown = 2.0f;
    static constexpr float maximumSpeed = 20.0f;
    // A dribbled ball sits this far ahead of its holder, along the holder's facing.
    static constexpr float dribbleDistance = 0.5f;
    // Degrees per second the ball turns about its holder's right direction while the holder runs.
    static constexpr float rollDegreesPerSecond = 350.0f;
    // A ball that has sunk below sinkDepth (a hard landing through the pitch) comes back at
    // floorHeight, just under its resting height.
    static constexpr float sinkDepth = -0.15f;
    static constexpr float floorHeight = 0.15f;

    // A shot is on its way: the shooters set it, the keepers read it to decide on a dive, and
    // every ownership attempt clears it.
    bool isKicked = false;
    // The kick-off spot: where the ball stood when the scene started it.
    platform::Vec3 initialPosition;
    // The player, or the keeper's or thrower's hand, carrying the ball; empty while it is free.
    // A player has the ball when this is its own node.
    platform::Transform* ownerPlayer = nullptr;
    // Game clock of the last release, steal or reset.
    float lastTime = 0;
    // Who touched the ball last, as the referees read it: the tag of its last holder or of the
    // last player it glanced off. "HumanPlayer" for the human's outfield players, the role tag
    // for the computer's, "Hand" for a keeper; empty after a reset.
    std::string lastOwnerTag;

    // A loose-ball pickup: the ball goes to owner only if nobody has it and more than
    // pickupCooldown has passed since the last release. Does not restart the cooldowns.
    void setOwnerIfPossible(platform::Transform* owner);
    // A tackle or a keeper's catch: takes the ball even from its holder once more than
    // stealCooldown has passed since the last release or steal, except that a hand never
    // takes a ball that someone carries.
    void setOwner(platform::Transform* owner);
    // A pass, shot or throw lets the ball go; the cooldowns start again.
    void setFree();
    // The restart after a goal: stopped, free and back on the kick-off spot.
    void placeOnCentreSpot();
    // The ball glanced off this outfield player without anyone taking it (BallDeflector).
    void recordTouch(const platform::GameObject& player);

    // Names its object "Ball" and finds its rigid body.
    void awake() override;
    // Free, with the kick-off spot where it stands.
    void start() override;
    // Speed cap, release when play stops, carrying, then the floor.
    void update() override;
    // A shot off a keeper's limbs was his touch: they count as his hands.
    void onCollisionEnter(const platform::Collision& collision) override;

private:
    // A hand may not take a ball from anyone; this attempt is ignored altogether.
    bool handReachesForOwnedBall(const platform::Transform& owner) const;
    void takeBall(platform::Transform& owner);
    void stop();
    void capSpeed();
    void releaseWhenPlayStops(const GameManager& match);
    void carry(const GameManager& match);
    void dribble(const platform::Transform& owner);
    void rollUnder(const platform::Transform& owner);
    void keepAbovePitch();

    platform::Rigidbody* body_ = nullptr;
};

}  // namespace game
