/*
 * At scene start, puts textures from the match state onto six materials: outfield, high-detail and
 * keeper for each side. The keeper textures are looked up from each side's outfield kit, and a
 * missing material or kit skips just that one material.
 */
#include "match/KickOffController.h"

#include "match/GameManager.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"

#include <string>

namespace game {

void KickOffController::start() {
    const GameManager& match = GameManager::SharedObject();
    dress(Team1Material, match.cloth, "the human's kit");
    dress(Team2Material, match.opcloth, "the computer's kit");
    dress(Team1HDMaterial, match.playerTeamHDTexture, "the human's high-detail kit");
    dress(Team2HDMaterial, match.opponentTeamHDTexture, "the computer's high-detail kit");
    dress(Team1KeeperMaterial, keeperKitFor(match.cloth), "the human's keeper kit");
    dress(Team2KeeperMaterial, keeperKitFor(match.opcloth), "the computer's keeper kit");
}

void KickOffController::dress(const std::shared_ptr<platform::Material>& material,
                              const std::shared_ptr<platform::Texture>& kit, std::string_view what) const {
    // The material is tested first, so when both are missing only the warning is logged.
    if (!material) {
        platform::Log::warning("kick-off scene: no material for " + std::string(what));
        return;
    }
    if (!kit) {
        platform::Log::info("kick-off scene: no kit for " + std::string(what) + ", it stays as it is");
        return;
    }
    material->setMainTexture(kit);
}

std::shared_ptr<platform::Texture> KickOffController::keeperKitFor(
    const std::shared_ptr<platform::Texture>& outfieldKit) const {
    // Calling an empty std::function throws, so a missing lookup gives null instead, which dress
    // takes as no kit.
    if (!outfieldKit || !keeperKitOf) return nullptr;
    return keeperKitOf(*outfieldKit);
}

}  // namespace game
