#pragma once

#include "platform/core/Behaviour.h"

#include <functional>
#include <memory>
#include <string_view>

namespace platform {
class Material;
class Texture;
}  // namespace platform

namespace game {

// Dresses the kit materials in the kick-off scene before each match, with the kits chosen in
// the menus. The materials are the very ones the players of the match scene wear, so the match
// shows the kits set here.
class KitDresser : public platform::Behaviour {
public:
    // The goalkeeper's kit of the team whose outfield kit is given; empty for a kit it does
    // not know. The match state carries only the outfield and high-detail kits of each side.
    using KeeperKitLookup = std::function<std::shared_ptr<platform::Texture>(const platform::Texture& outfieldKit)>;

    // The human's team (1) and the computer's (2): outfield, high-detail close-up, keeper.
    std::shared_ptr<platform::Material> playerOutfieldMaterial;
    std::shared_ptr<platform::Material> computerOutfieldMaterial;
    std::shared_ptr<platform::Material> playerCloseUpMaterial;
    std::shared_ptr<platform::Material> computerCloseUpMaterial;
    std::shared_ptr<platform::Material> playerKeeperMaterial;
    std::shared_ptr<platform::Material> computerKeeperMaterial;
    KeeperKitLookup keeperKitOf;

    // A kit that nobody chose leaves its material wearing what it wore.
    void start() override;

private:
    void dress(const std::shared_ptr<platform::Material>& material, const std::shared_ptr<platform::Texture>& kit,
               std::string_view what) const;
    std::shared_ptr<platform::Texture> keeperKitFor(const std::shared_ptr<platform::Texture>& outfieldKit) const;
};

}  // namespace game
