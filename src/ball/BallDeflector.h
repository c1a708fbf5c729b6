#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

#include <span>
#include <vector>

namespace platform {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace platform

namespace game {

class MatchBall;

// The outfield players' bodies as a loose ball meets them. Nobody may take a ball struck less
// than a second ago (the ball's pickup cooldown), so such a ball running into a player glances
// off his legs instead of passing through them: a shot blocked, a pass cut out, a deflection
// behind for a corner or over the touch line for a throw-in. The glance counts as his touch
// for the referees. Once the ball may be taken, he takes it when it reaches him as before.
//
// A body is an upright cylinder on the player's feet, checked each physics step against the
// ball on the same object: a ball that was inside a body already (a carried one in front of
// its holder's feet, or one he has just let go) does not glance off it until it has left it.
class BallDeflector : public platform::Behaviour {
public:
    // As wide as a player's legs reach when he stretches to block, and as tall as he is, so
    // that a lofted ball over his head passes.
    static constexpr float bodyRadius = 0.35f;
    static constexpr float bodyHeight = 1.8f;
    // Of the ball's speed into the body, the share it comes back out with: legs give.
    static constexpr float bounceBack = 0.35f;
    // Of its speed across the body, the share it keeps.
    static constexpr float glanceKept = 0.85f;
    // The way back out is turned by up to this either side: legs stand at every angle.
    static constexpr float spreadDegrees = 30.0f;
    // Of the ball's speed, up to this share pops it up off a shin.
    static constexpr float popUp = 0.4f;
    // No player runs faster; a body that moved further in one step was placed, not run.
    static constexpr float fastestRun = 10.0f;

    // Every outfield player of both sides, in a fixed order: the first body the ball enters in
    // a step is the one it glances off. Players of the ball's own scene, which end with it.
    void setPlayers(std::span<platform::GameObject* const> players);

    void start() override;
    void fixedUpdate() override;

private:
    struct Body {
        platform::Transform* player = nullptr;
        platform::Vec3 lastFeet;
        bool holdsTheBall = false;
    };

    bool ballMayGlanceOff() const;
    bool isInside(const Body& body, platform::Vec3 feet, platform::Vec3 ballAt) const;
    void deflect(const Body& body, platform::Vec3 feet, platform::Vec3 ballAt, platform::Vec3 run);

    std::vector<Body> bodies_;
    MatchBall* matchBall_ = nullptr;
    platform::Rigidbody* ballBody_ = nullptr;
    float ballRadius_ = 0;
};

}  // namespace game
