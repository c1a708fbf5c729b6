#pragma once

#include <span>

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace game {

// Gives each outfield player a body the loose ball can glance off (BallDeflector): a kinematic
// body that follows him and an upright trigger capsule from his feet to the top of his head,
// on the layer that meets the match ball alone.
void givePlayerBodies(platform::Engine& engine, std::span<platform::GameObject* const> players);

}  // namespace game
