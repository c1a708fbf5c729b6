/*
 * Copies the chosen kits from the match state to the materials once, when the scene starts it.
 * Outfield and close-up kits are taken directly, while keeper kits go through keeperKitOf; each
 * material is handled independently, so one gap does not stop the rest.
 */
#include "match/KitDresser.h"

#include "match/GameManager.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"

#include <string>

namespace game {

void KitDresser::start() {
    const GameManager& match = GameManager::shared();
    dress(playerOutfieldMaterial, match.playerKit, "the human's kit");
    dress(computerOutfieldMaterial, match.opponentKit, "the computer's kit");
    dress(playerCloseUpMaterial, match.playerCloseUpKit, "the human's high-detail kit");
    dress(computerCloseUpMaterial, match.opponentCloseUpKit, "the computer's high-detail kit");
    dress(playerKeeperMaterial, keeperKitFor(match.playerKit), "the human's keeper kit");
    dress(computerKeeperMaterial, keeperKitFor(match.opponentKit), "the computer's keeper kit");
}

void KitDresser::dress(const std::shared_ptr<platform::Material>& material,
                              const std::shared_ptr<platform::Texture>& kit, std::string_view what) const {
    if (!material) {
        platform::Log::warning("kick-off scene: no material for " + std::string(what));
        return;
    }
    // An absent kit is an accepted case, hence info rather than warning; a null texture never
    // reaches the material.
    if (!kit) {
        platform::Log::info("kick-off scene: no kit for " + std::string(what) + ", it stays as it is");
        return;
    }
    material->setMainTexture(kit);
}

std::shared_ptr<platform::Texture> KitDresser::keeperKitFor(
    const std::shared_ptr<platform::Texture>& outfieldKit) const {
    // The lookup takes a reference, so a null outfield kit must be caught before it is
    // dereferenced.
    if (!outfieldKit || !keeperKitOf) return nullptr;
    return keeperKitOf(*outfieldKit);
}

}  // namespace game
