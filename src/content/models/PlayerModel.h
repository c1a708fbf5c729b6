#pragma once

#include "content/models/KitMaterial.h"

#include <string>

namespace platform {
class Engine;
class GameObject;
class Transform;
}  // namespace platform

namespace content {

// An outfield footballer of one side: about 1.8 tall, feet at y = 0 of the returned root,
// facing +z, wearing the side's outfield kit material, with a clip player holding every
// outfield clip (OutfieldClips). `look` picks skin and hair, so a team is not all twins.
// The "Hand" node is where a throw-in holds the ball.
class PlayerModel {
public:
    static platform::GameObject& build(platform::Engine& engine, platform::Transform* parent, KitSide side,
                                       std::string name = "Player", int look = 0);
};

}  // namespace content
