#pragma once

namespace game {

// The physics layers of the goals. Only the match ball reaches a goal trigger, so a keeper
// diving behind his line or a player running into the net scores nothing; and the net's
// stand-in for the ball (NetBallFollower) meets nothing but the net volumes, so it neither
// scores nor pushes anyone. Every other collider keeps layer 0, which meets the match ball.
struct GoalLayers {
    static constexpr int matchBall = 8;
    static constexpr int goalTrigger = 9;
    static constexpr int netVolume = 10;
    static constexpr int netBall = 11;
};

}  // namespace game
