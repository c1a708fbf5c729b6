#pragma once

#include <functional>

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace game {

class MatchBall;

// Makes the object the match ball is built on, such as the content kit's ball model.
using BallObjectMaker = std::function<platform::GameObject&(platform::Engine&)>;

// The match ball, resting on the centre spot: tagged "MatchBall", with its rigid body, its
// sphere collider and its MatchBall. Without a maker it is a bare object with no looks.
// Needs the physics world in the engine.
MatchBall& placeBall(platform::Engine& engine, const BallObjectMaker& makeBallObject = {});

}  // namespace game
