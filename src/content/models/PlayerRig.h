#pragma once

#include "content/models/KitMaterial.h"

#include <string>

namespace platform {
class Engine;
class GameObject;
class Transform;
}  // namespace platform

namespace content {

class ClipSet;

enum class PlayerBuild { Outfield, Goalkeeper };

// The body every footballer model shares: a root object carrying the clip player, the
// joints of PlayerSkeleton as child objects of the same names, the meshes hung on them and
// the "Hand" node (tagged "Hand") where a held ball sits, which the clips keep between the
// hands. The kit material of the side and wearer dresses shirt, shorts, socks, boots and a
// keeper's gloves (all on the kit texture); skin and hair are shared plain materials picked
// by `look`. Outfield players have short sleeves and bare hands, keepers long sleeves and
// gloves.
class PlayerRig {
public:
    static constexpr const char* handTag = "Hand";

    struct Outfit {
        KitSide side;
        KitWearer wearer;
        PlayerBuild build;
        int look;
    };

    static platform::GameObject& build(platform::Engine& engine, platform::Transform* parent, std::string name,
                                       const Outfit& outfit, const ClipSet& clips);
};

}  // namespace content
