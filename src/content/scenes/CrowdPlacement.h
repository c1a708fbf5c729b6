#pragma once

#include <span>

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace content {
struct Seat;
}

namespace game {

// One spectator on every seat, under an object "Crowd" whose Crowd keeps them all
// reacting. Returns the crowd's object.
platform::GameObject& placeCrowd(platform::Engine& engine, std::span<const content::Seat> seats);

}  // namespace game
