/*
 * Builds a celebrating player by passing the side, the look and a fixed close-up outfield setup to
 * PlayerRig, together with the shared celebration clip set.
 */
#include "content/models/CelebrationModel.h"

#include "content/clips/CelebrationClips.h"
#include "content/models/PlayerRig.h"

namespace content {

platform::GameObject& CelebrationModel::build(platform::Engine& engine, platform::Transform* parent, KitSide side,
                                              std::string name, int look) {
    return PlayerRig::build(engine, parent, std::move(name), {side, KitWearer::Closeup, PlayerBuild::Outfield, look},
                            CelebrationClips::get());
}

}  // namespace content
