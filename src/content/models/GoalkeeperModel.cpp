/*
 * Fixes the keeper's kit material, long-sleeved build and clip set, then leaves all assembly to
 * PlayerRig::build; side, name and look stay the caller's choice.
 */
#include "content/models/GoalkeeperModel.h"

#include "content/clips/GoalkeeperClips.h"
#include "content/models/PlayerRig.h"

namespace content {

platform::GameObject& GoalkeeperModel::build(platform::Engine& engine, platform::Transform* parent, KitSide side,
                                             std::string name, int look) {
    return PlayerRig::build(engine, parent, std::move(name),
                            {side, KitWearer::Goalkeeper, PlayerBuild::Goalkeeper, look}, GoalkeeperClips::get());
}

}  // namespace content
