/*
 * Turns a side and a wearer into a name, then uses that name both as the key in the material
 * library and as the new material's own name, so equal pairs lead to one entry.
 */
#include "content/models/KitMaterial.h"

#include "platform/render/RenderWorld.h"

namespace content {

std::string KitMaterial::name(KitSide side, KitWearer wearer) {
    std::string name = side == KitSide::Player ? "kit.player" : "kit.computer";
    switch (wearer) {
        case KitWearer::Outfield: break;
        case KitWearer::Goalkeeper: name += ".keeper"; break;
        case KitWearer::Closeup: name += ".hd"; break;
    }
    return name;
}

std::shared_ptr<platform::Material> KitMaterial::of(platform::Engine& engine, KitSide side, KitWearer wearer) {
    const std::string kitName = name(side, wearer);
    // The maker borrows kitName by reference, so it must run before this call returns.
    return platform::RenderWorld::of(engine).materials().getOrMake(
        kitName, [&] { return std::make_shared<platform::Material>(kitName); });
}

}  // namespace content
