/*
 * Supplies the outfield material, the short-sleeved, bare-handed build and the outfield clips to
 * PlayerRig::build, the same assembly path that the goalkeeper model uses.
 */
#include "content/models/PlayerModel.h"

#include "content/clips/OutfieldClips.h"
#include "content/models/PlayerRig.h"

namespace content {

platform::GameObject& PlayerModel::build(platform::Engine& engine, platform::Transform* parent, KitSide side,
                                         std::string name, int look) {
    return PlayerRig::build(engine, parent, std::move(name), {side, KitWearer::Outfield, PlayerBuild::Outfield, look},
                            OutfieldClips::get());
}

}  // namespace content
