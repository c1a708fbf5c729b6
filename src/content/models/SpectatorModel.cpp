/*
 * Builds a spectator by turning one number, the look, into three materials and dressing the joints
 * of a shared skeleton with the crowd's meshes. The clip player goes on the root last, above the
 * joint objects it is to turn.
 */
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
    // Integer division makes skin change once per crowdShirtColours looks, and trousers once per
    // crowdShirtColours * skinTones looks.
    const int afterShirt = look / PeopleMaterials::crowdShirtColours;
    const auto skin = people.skin(afterShirt);
    const auto trousers = people.crowdTrousers(afterShirt / PeopleMaterials::skinTones);

    RigAssembler rig(engine, S::get(), parent, std::move(name));
    // The crowd's meshes are made in their joints' frames.
    rig.dress(S::index(J::Body), meshes.get(M::CrowdBody), shirt);
    rig.dress(S::index(J::Body), meshes.get(M::CrowdLegs), trousers);
    rig.dress(S::index(J::Head), meshes.get(M::CrowdHead), skin);
    // Both arms use the same mesh, since each is drawn in its own joint's frame.
    rig.dress(S::index(J::LeftArm), meshes.get(M::CrowdArm), shirt);
    rig.dress(S::index(J::RightArm), meshes.get(M::CrowdArm), shirt);
    CrowdClips::get().addTo(rig.root().addComponent<platform::ClipPlayer>());
    return rig.root();
}

}  // namespace content
