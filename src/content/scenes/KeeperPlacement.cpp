#include "content/scenes/KeeperPlacement.h"

#include "ball/BallStop.h"
#include "ball/ComputerGoalTrigger.h"
#include "ball/GoalLayers.h"
#include "ball/HumanGoalTrigger.h"
#include "content/models/GoalkeeperModel.h"
#include "content/models/PlayerSkeleton.h"
#include "content/scenes/Formation.h"
#include "content/scenes/GoalPlacement.h"
#include "content/stadium/PitchDimensions.h"
#include "match/SceneTags.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "setpieces/ComputerGoalKick.h"
#include "setpieces/ComputerGoalkeeper.h"
#include "setpieces/EagerHumanGoalkeeper.h"
#include "setpieces/GoalMissTrigger.h"
#include "setpieces/HumanGoalKick.h"
#include "setpieces/HumanGoalkeeper.h"

#include <cmath>

namespace game {

namespace {

using content::PitchDimensions;
using platform::GameObject;
using platform::Vec3;

// Each keeper starts on its line facing the pitch: the human's toward +x, the computer's
// toward -x, which is also how its goal kick turns it. A keeper measures the ball's side across
// its own facing and dives and shuffles along its own right direction, so facing the pitch it
// dives toward the ball, to the side its clip shows; a computer keeper with its back to play
// would do the same, but would watch its own net instead of the shot.
constexpr float humanKeeperYaw = 90;
constexpr float computerKeeperYaw = -90;

// The keeper's body as the ball meets it: a sphere (or, with a length, a capsule along the
// joint) on the joint of that name, `center` in the joint's frame. Head, chest, hips and
// gloves stop a shot dead, so that a shot the keeper may not catch yet (the ball's steal
// cooldown) drops at its feet; the legs only deflect it, so that the kicking leg never stops
// the keeper's own goal kick.
struct BodyPart {
    const char* joint;
    Vec3 center;
    float radius;
    float length = 0;
    bool stopsTheBall = true;
};
constexpr BodyPart bodyParts[] = {
    {"Torso", {0, 0.25f, 0}, 0.28f},
    {"Head", {0, 0.16f, 0}, 0.14f},
    {"Hips", {0, -0.05f, 0}, 0.2f},
    {"LeftForearm", {0, -0.24f, 0}, 0.14f},
    {"RightForearm", {0, -0.24f, 0}, 0.14f},
    {"Hand", {0, 0, 0}, 0.4f},
    {"Hips", {0, -0.5f, 0}, 0.14f, 0.7f},
};

void addBodyPart(GameObject& joint, const BodyPart& part) {
    // A part the ball meets must move as the drawn keeper does, drawn or not: the clips pose
    // every tagged part (and what carries it) even where nothing is drawn.
    if (joint.tag() == platform::GameObject::untagged) joint.setTag(game::SceneTags::keeperBody);
    if (part.length > 0) {
        auto& capsule = joint.addComponent<platform::CapsuleCollider>();
        capsule.setCenter(part.center);
        capsule.setRadius(part.radius);
        capsule.setHeight(part.length + 2 * part.radius);
    } else {
        auto& sphere = joint.addComponent<platform::SphereCollider>();
        sphere.setCenter(part.center);
        sphere.setRadius(part.radius);
    }
    if (part.stopsTheBall) joint.addComponent<BallStop>();
}

void giveBody(GameObject& keeper) {
    keeper.addComponent<platform::Rigidbody>().setKinematic(true);
    for (const BodyPart& part : bodyParts) {
        if (platform::Transform* joint = keeper.transform().findDeep(part.joint))
            addBodyPart(joint->gameObject(), part);
        else
            platform::Log::error("placeKeepers: keeper '" + keeper.name() + "' has no joint '" + part.joint + "'");
    }
}

template <class Keeper, class Kick>
GameObject& placeKeeper(platform::Engine& engine, content::KitSide side, const char* name, Vec3 spot, float yaw) {
    GameObject& keeper = content::GoalkeeperModel::build(engine, nullptr, side, name);
    keeper.transform().setPosition(spot);
    keeper.transform().setEulerAngles({0, yaw, 0});
    giveBody(keeper);
    auto& goalkeeper = keeper.addComponent<Keeper>();
    goalkeeper.hand = keeper.transform().findDeep(content::PlayerSkeleton::gripName);
    keeper.addComponent<Kick>().setEnabled(false);
    return keeper;
}

// Behind the goal, under the volume over it, up to the end of the grass: beside and over the
// goal the goal-line triggers of the set pieces take the line, since there it may be a corner.
GoalMissTrigger& placeGoalMissTrigger(platform::Engine& engine, float goalSide, GameObject& keeper) {
    using V = OutOfPlayVolumes;
    GameObject& trigger = engine.createObject("GoalMissTrigger");
    addOutOfPlayVolume(trigger, {goalSide * (PitchDimensions::halfLength + V::clearBehindGoal), V::bottom, -V::clearBesideGoal},
                       {goalSide * PitchDimensions::grassHalfLength, V::clearAboveGoal, V::clearBesideGoal});
    auto& miss = trigger.addComponent<GoalMissTrigger>();
    miss.keeper = keeper;
    return miss;
}

}  // namespace

void addOutOfPlayVolume(GameObject& trigger, Vec3 corner, Vec3 oppositeCorner) {
    auto& box = trigger.addComponent<platform::BoxCollider>();
    box.setCenter((corner + oppositeCorner) / 2);
    const Vec3 size = oppositeCorner - corner;
    box.setSize({std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)});
    box.setTrigger(true);
    box.setLayer(GoalLayers::goalTrigger);
}

PlacedKeepers placeKeepers(platform::Engine& engine, const PlacedGoals& goals, bool eagerHumanKeeper) {
    PlacedKeepers placed;
    const Vec3 humanSpot = content::Formation::humanKeeper;
    const content::KitSide human = content::KitSide::Player;
    placed.humanKeeper =
        eagerHumanKeeper
            ? &placeKeeper<EagerHumanGoalkeeper, HumanGoalKick>(engine, human, KeeperObjectNames::human, humanSpot,
                                                                 humanKeeperYaw)
            : &placeKeeper<HumanGoalkeeper, HumanGoalKick>(engine, human, KeeperObjectNames::human, humanSpot,
                                                            humanKeeperYaw);
    placed.computerKeeper = &placeKeeper<ComputerGoalkeeper, ComputerGoalKick>(
        engine, content::KitSide::Computer, KeeperObjectNames::computer, content::Formation::mirrored(humanSpot),
        computerKeeperYaw);
    placed.goalMissTriggers = {&placeGoalMissTrigger(engine, -1, *placed.humanKeeper),
                               &placeGoalMissTrigger(engine, 1, *placed.computerKeeper)};
    if (goals.playerGoalTrigger) goals.playerGoalTrigger->keeper = placed.humanKeeper;
    if (goals.opponentGoalTrigger) goals.opponentGoalTrigger->keeper = placed.computerKeeper;
    return placed;
}

}  // namespace game
