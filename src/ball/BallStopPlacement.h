#pragma once

#include <span>

namespace platform {
class GameObject;
}

namespace game {

// Makes each wall stop the match ball dead (BallStop). A wall with no collider
// yet gets a solid box the size of its mesh that also rises, unseen, high above it, so no
// kick clears the wall.
void placeBallStops(std::span<platform::GameObject* const> walls);

}  // namespace game
