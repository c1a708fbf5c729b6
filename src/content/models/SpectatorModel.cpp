#include "content/models/SpectatorModel.h"

#include "content/clips/CrowdClips.h"
#include "content/models/PeopleMaterials.h"
#include "content/models/PeopleMeshes.h"
#include "content/models/RigAssembler.h"
#include "content/models/SpectatorSkeleton.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/GameObject.h"

namespace content {

using J = SpectatorJoint;
using M = PeopleMesh;
using S = SpectatorSkeleton;

platform::GameObject& SpectatorModel::build(platform::Engine& engine, platform::Transform* parent, int look,
                                            std::string name) {
    PeopleMaterials people(engine);
    PeopleMeshes meshes(engine);
    const auto shirt = people.crowdShirt(look);
    const int afterShirt = look / PeopleMaterials::crowdShirtColours;
    const auto skin = people.skin(afterShirt);
    const auto trousers = people.crowdTrousers(afterShirt / PeopleMaterials::skinTones);

    RigAssembler rig(engine, S::get(), parent, std::move(name));
    rig.hang(S::index(J::Body), "Shirt", meshes.get(M::CrowdBody), shirt, {0, S::bodyLength / 2, 0});
    rig.hang(S::index(J::Body), "Legs", meshes.get(M::CrowdLegs), trousers, {0, -S::hipHeight / 2, 0});
    rig.hang(S::index(J::Head), "Face", meshes.get(M::CrowdHead), skin, {0, 0.13f, 0});
    rig.hang(S::index(J::LeftArm), "LeftSleeve", meshes.get(M::CrowdArm), shirt, {0, -S::armLength / 2, 0});
    rig.hang(S::index(J::RightArm), "RightSleeve", meshes.get(M::CrowdArm), shirt, {0, -S::armLength / 2, 0});
    CrowdClips::get().addTo(rig.root().addComponent<platform::ClipPlayer>());
    return rig.root();
}

}  // namespace content
