#pragma once

#include "platform/render/Material.h"

#include <memory>
#include <string>

namespace platform {
class Engine;
}

namespace content {

// The human's team or the computer's.
enum class KitSide { Player, Computer };

// Who wears a kit material: the outfield players, the goalkeeper, or the celebrating
// player seen close up by its own camera (the high-detail kit).
enum class KitWearer { Outfield, Goalkeeper, Closeup };

// The kit materials live in the engine's material library under one name per side and
// wearer, so they outlive scenes: the kick-off scene sets their main texture to the chosen
// teams' kits and the match scene's players wear the very same materials.
//
//   "kit.player"  "kit.player.keeper"  "kit.player.hd"
//   "kit.computer"  "kit.computer.keeper"  "kit.computer.hd"
class KitMaterial {
public:
    static std::string name(KitSide side, KitWearer wearer);
    // The library's material of that name. Made on first ask as plain white with no texture,
    // so that dressing it with a kit texture shows the kit's own colours untinted.
    static std::shared_ptr<platform::Material> of(platform::Engine& engine, KitSide side, KitWearer wearer);
};

}  // namespace content
