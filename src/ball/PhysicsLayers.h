#pragma once

namespace platform {
class PhysicsWorld;
}  // namespace platform

namespace game {

// The physics layers of the match scene. Only the match ball reaches a goal trigger, so a
// keeper diving behind his line or a player running into the net scores nothing; the net's
// stand-in for the ball (NetBallFollower) meets nothing but the net volumes, so it neither
// scores nor pushes anyone; and the outfield players' bodies meet the match ball alone, so
// they neither trip over each other nor set off the goal and touch-line triggers. Every
// other collider keeps layer 0, which meets the match ball.
struct PhysicsLayers {
    static constexpr int matchBall = 8;
    static constexpr int goalTrigger = 9;
    static constexpr int netVolume = 10;
    static constexpr int netBall = 11;
    static constexpr int playerBody = 12;

    // Colliders of `layer` meet only those of `partner`.
    static void keepLayerTo(platform::PhysicsWorld& physics, int layer, int partner);
};

}  // namespace game
