#pragma once

#include "content/models/KitMaterial.h"

#include <string>

namespace platform {
class Engine;
class GameObject;
class Transform;
}  // namespace platform

namespace content {

// A goalkeeper of one side: the footballer's body with long sleeves and gloves, wearing the
// side's keeper kit material, with a clip player holding every keeper clip
// (GoalkeeperClips). Its child "Hand", tagged "Hand", is the node a caught ball is given
// to: the clips keep it between the gloves, in front of the chest when holding.
class GoalkeeperModel {
public:
    static platform::GameObject& build(platform::Engine& engine, platform::Transform* parent, KitSide side,
                                       std::string name = "Goalkeeper", int look = 0);
};

}  // namespace content
