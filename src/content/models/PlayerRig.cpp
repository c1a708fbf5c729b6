/*
 * Assembles a footballer from tables of pieces, each naming a joint, a mesh, an offset and a
 * surface. RigAssembler first creates the joints, then PlayerDresser hangs the body pieces and
 * both sides of the limbs, finding each right-hand joint through the skeleton's mirror index. The
 * hand node and the clip player are added to the root last. The outfit's wearer chooses the kit
 * material and its build chooses the arms, independently of each other.
 */
#include "content/models/PlayerRig.h"

#include "content/clips/ClipSet.h"
#include "content/clips/PlayerPoses.h"
#include "content/models/PeopleMaterials.h"
#include "content/models/PeopleMeshes.h"
#include "content/models/PlayerSkeleton.h"
#include "content/models/RigAssembler.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Engine.h"

#include <string>

namespace content {

using platform::GameObject;
using platform::Vec3;
using J = PlayerJoint;
using M = PeopleMesh;

namespace {

// Which of the dresser's three materials a piece gets.
enum class Surface { Kit, Skin, Hair };

// A mesh hung on a joint, centred `offset` from its pivot.
struct Piece {
    // For a left-side piece this is the left joint; the right one is looked up when it is hung.
    J joint;
    const char* name;
    M mesh;
    Vec3 offset;
    Surface surface;
    Vec3 scale = Vec3::one();
};

// Offsets are in the joint's frame. The hair reaches 0.2 + 0.12 * 0.78 = 0.294 above the head
// joint against the face's 0.28, yet at the front it stops at 0.112 against 0.13, leaving the face
// uncovered.
const Piece bodyPieces[] = {
    {J::Hips, "Shorts", M::Shorts, {0, -0.01f, 0}, Surface::Kit},
    {J::Torso, "Shirt", M::Shirt, {0, 0.25f, 0}, Surface::Kit},
    {J::Head, "Neck", M::Neck, {0, 0.03f, 0}, Surface::Skin},
    {J::Head, "Face", M::Head, {0, 0.16f, 0.01f}, Surface::Skin},
    // The head's sphere again, squashed and pulled back over the crown.
    {J::Head, "Hair", M::Head, {0, 0.2f, -0.015f}, Surface::Hair, {1.06f, 0.78f, 1.06f}},
};

// Pieces of the left side, whose names all begin with "Left"; the right side mirrors them.
const Piece leftLegPieces[] = {
    {J::LeftThigh, "LeftShortsLeg", M::LeftShortsLeg, {0, -0.08f, 0}, Surface::Kit},
    {J::LeftThigh, "LeftThighSkin", M::Thigh, {0, -0.27f, 0}, Surface::Skin},
    {J::LeftShin, "LeftSock", M::Sock, {0, -0.2f, 0}, Surface::Kit},
    {J::LeftBoot, "LeftShoe", M::Boot, {0, -0.03f, 0.05f}, Surface::Kit},
};

// The sleeve's radius of 0.06 exceeds the upper arm's 0.05, so the cloth covers the skin where
// they overlap.
const Piece leftOutfieldArmPieces[] = {
    {J::LeftUpperArm, "LeftSleeve", M::Sleeve, {0, -0.07f, 0}, Surface::Kit},
    {J::LeftUpperArm, "LeftUpperArmSkin", M::UpperArm, {0, -0.17f, 0}, Surface::Skin},
    {J::LeftForearm, "LeftForearmSkin", M::Forearm, {0, -0.12f, 0}, Surface::Skin},
    {J::LeftForearm, "LeftFist", M::Fist, {0, -0.27f, 0}, Surface::Skin},
};

// Long sleeves replace the skin pieces altogether, so a keeper's arms use only the kit material.
const Piece leftGoalkeeperArmPieces[] = {
    {J::LeftUpperArm, "LeftSleeve", M::UpperLongSleeve, {0, -0.14f, 0}, Surface::Kit},
    {J::LeftForearm, "LeftForearmSleeve", M::LowerLongSleeve, {0, -0.12f, 0}, Surface::Kit},
    {J::LeftForearm, "LeftGlove", M::Glove, {0, -0.28f, 0}, Surface::Kit},
};

constexpr std::string_view leftPrefix = "Left";

// Fetches the materials once and reuses them for all pieces of one model. It keeps a reference to
// the assembler, which must outlive it.
class PlayerDresser {
public:
    PlayerDresser(RigAssembler& rig, const PlayerRig::Outfit& outfit) : rig_(rig), meshes_(rig.engine()) {
        PeopleMaterials people(rig.engine());
        kit_ = KitMaterial::of(rig.engine(), outfit.side, outfit.wearer);
        skin_ = people.skin(outfit.look);
        // Skin changes with each look and hair after every three: look 7 gives skin 7 % 3 = 1 and
        // hair 7 / 3 = 2. Looks 0 to 11 cover all twelve pairs, and 12 starts again.
        hair_ = people.hair(outfit.look / PeopleMaterials::skinTones);
    }

    void hang(const Piece& piece) { hang(piece, piece.joint, piece.name, piece.mesh, piece.offset); }

    // Takes the table by array reference so its length is known. Each piece is hung as written,
    // then again with its joint, name, mesh and x offset switched to the right.
    template <std::size_t N>
    void hangBothSides(const Piece (&leftPieces)[N]) {
        const Skeleton& skeleton = PlayerSkeleton::get();
        for (const Piece& left : leftPieces) {
            hang(left);
            // The cast works because skeleton indices follow PlayerJoint's order: LeftShin is 8
            // and its mirror 11 is RightShin.
            const auto rightJoint = static_cast<J>(skeleton.joint(PlayerSkeleton::index(left.joint)).mirror);
            // Cuts four characters without checking them, so "LeftSock" becomes "RightSock" but a
            // name without the prefix would be garbled.
            const std::string rightName = "Right" + std::string(std::string_view(left.name).substr(leftPrefix.size()));
            // Shorts legs are the only pieces here with a mesh for each side; the others use the
            // same mesh on both.
            const M rightMesh = left.mesh == M::LeftShortsLeg ? M::RightShortsLeg : left.mesh;
            hang(left, rightJoint, rightName, rightMesh, {-left.offset.x, left.offset.y, left.offset.z});
        }
    }

private:
    void hang(const Piece& piece, J joint, std::string name, M mesh, Vec3 offset) {
        rig_.hang(PlayerSkeleton::index(joint), std::move(name), meshes_.get(mesh), material(piece.surface), offset,
                  piece.scale);
    }

    std::shared_ptr<platform::Material> material(Surface surface) const {
        switch (surface) {
            case Surface::Skin: return skin_;
            case Surface::Hair: return hair_;
            case Surface::Kit: break;
        }
        // Kit leaves the switch and returns here, so every path returns a material.
        return kit_;
    }

    RigAssembler& rig_;
    PeopleMeshes meshes_;
    std::shared_ptr<platform::Material> kit_, skin_, hair_;
};

// Before any clip has posed the model, a held ball sits where a keeper's ready hands are.
void addHand(RigAssembler& rig) {
    // The hand hangs on the root and not on a forearm, so its position is in the model's frame and
    // neither arm carries it along.
    GameObject& hand = rig.engine().createObject(PlayerSkeleton::gripName, &rig.root().transform());
    hand.setTag(PlayerRig::handTag);
    // A pose without a grip position leaves the hand at the root's origin, between the feet.
    hand.transform().setLocalPosition(PlayerPoses::keeperReady().gripPosition().value_or(Vec3::zero()));
}

}  // namespace

GameObject& PlayerRig::build(platform::Engine& engine, platform::Transform* parent, std::string name,
                             const Outfit& outfit, const ClipSet& clips) {
    // The assembler is a local helper, but the objects it creates belong to the engine, so the
    // root returned at the end outlives it.
    RigAssembler rig(engine, PlayerSkeleton::get(), parent, std::move(name));
    PlayerDresser dresser(rig, outfit);
    for (const Piece& piece : bodyPieces) dresser.hang(piece);
    dresser.hangBothSides(leftLegPieces);
    // This tests the build, not the wearer, so a close-up kit can go on either kind of arms.
    if (outfit.build == PlayerBuild::Goalkeeper)
        dresser.hangBothSides(leftGoalkeeperArmPieces);
    else
        dresser.hangBothSides(leftOutfieldArmPieces);
    addHand(rig);
    clips.addTo(rig.root().addComponent<platform::ClipPlayer>());
    return rig.root();
}

}  // namespace content
