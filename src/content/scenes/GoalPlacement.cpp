/*
 * Turns two goal models into working goals: solid frames and nets, a goal trigger behind each
 * line, trigger volumes on the net panels and a hidden camera for each goal. placeGoals runs the
 * steps, and collision layers decide what meets what: the goal triggers answer to the match ball,
 * the nets to a second ball that follows it. Places are given in the goal's own frame, x across
 * the mouth, y up and z from the line into the net, so the same code serves both ends.
 */
#include "content/scenes/GoalPlacement.h"

#include "ball/GoalLayers.h"
#include "ball/GoalNet.h"
#include "ball/NetBallFollower.h"
#include "ball/ComputerGoalTrigger.h"
#include "ball/HumanGoalTrigger.h"
#include "content/stadium/GoalFrame.h"
#include "content/stadium/GoalParts.h"
#include "match/MatchDialogs.h"
#include "match/SceneTags.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/MeshRenderer.h"

#include <vector>

namespace game {

namespace {

using G = content::GoalFrame;
using L = GoalLayers;
using platform::GameObject;
using platform::Quat;
using platform::Vec3;

// Behind the line by more than a ball's width, so the whole ball is over it when it enters.
constexpr float goalTriggerFromLine = 0.35f;
// Thick enough that no shot passes through between two physics steps.
constexpr float netStopThickness = 0.5f;
constexpr float goalCameraDepth = 1;
constexpr float netBallRadius = 0.16f;

// Colliders of `layer` meet only those of `partner`.
void keepLayerTo(platform::PhysicsWorld& physics, int layer, int partner) {
    // The loop covers the layer itself too, so two colliders of the same layer also ignore each
    // other unless the layer is its own partner.
    for (int other = 0; other < platform::Collider::layerCount; ++other)
        physics.setLayerCollision(layer, other, other == partner);
}

// Only the trigger and net layers are restricted; the ball's contacts with solid things such as
// posts and net stops are left as they were. The keeper placement's out-of-play volumes also sit
// on goalTrigger and depend on this rule.
void applyGoalLayers(platform::Engine& engine, GameObject& ball) {
    if (auto* physics = engine.system<platform::PhysicsWorld>()) {
        keepLayerTo(*physics, L::goalTrigger, L::matchBall);
        keepLayerTo(*physics, L::netBall, L::netVolume);
        keepLayerTo(*physics, L::netVolume, L::netBall);
    } else {
        platform::Log::error("placeGoals: the engine has no physics world, so no goal can be scored");
    }
    std::vector<platform::Collider*> colliders;
    ball.getComponents(colliders);
    if (colliders.empty())
        platform::Log::error("placeGoals: the ball '" + ball.name() +
                             "' has no collider yet, so it cannot reach a goal trigger; place the ball first");
    // Only the colliders the ball has at this moment are moved; one added later would keep its own
    // layer and miss the goal triggers.
    for (platform::Collider* collider : colliders) collider->setLayer(L::matchBall);
}

platform::BoxCollider& addBox(GameObject& object, Vec3 center, Vec3 size) {
    auto& box = object.addComponent<platform::BoxCollider>();
    box.setCenter(center);
    box.setSize(size);
    return box;
}

// A solid box under the goal, in the goal's frame.
void netStop(platform::Engine& engine, GameObject& goal, Vec3 center, Quat rotation, Vec3 size) {
    GameObject& stop = engine.createObject("NetStop", &goal.transform());
    stop.transform().setLocalPosition(center);
    stop.transform().setLocalRotation(rotation);
    addBox(stop, {}, size);
}

// Solid boxes just outside the four net panels.
void stopTheBallAtTheNet(platform::Engine& engine, GameObject& goal) {
    const float x = G::netHalfWidth, y = G::netHeight, top = G::netDepthAtTop, ground = G::netDepthAtGround;
    const float t = netStopThickness;
    // Each centre is shifted out by half a thickness, so the inner face lies on the net. The roof
    // box spans heights y to y + t: with t = 0.5 its centre is 0.25 above the net. Its width also
    // covers the thickness of both side boxes.
    netStop(engine, goal, {0, y + t / 2, top / 2}, Quat::identity(), {2 * (x + t), t, top});
    for (float side : {-1.0f, 1.0f})
        netStop(engine, goal, {side * (x + t / 2), y / 2, ground / 2}, Quat::identity(), {t, y, ground});
    // The back slopes from the roof's far edge down to the ground further out.
    const Vec3 upTheBack{0, y, top - ground};
    // Perpendicular to the slope, as its dot product with upTheBack is (ground - top) * y + y *
    // (top - ground) = 0. It points up and away from the pitch, since the net is deeper at the
    // ground.
    const Vec3 outward = Vec3{0, ground - top, y}.normalized();
    const Vec3 middle{0, y / 2, (top + ground) / 2};
    // The rotation turns the box's z axis outward and its y axis up the slope, so the thickness is
    // the third size and the slope's length the second.
    netStop(engine, goal, middle + outward * (t / 2), Quat::lookRotation(outward, upTheBack),
            {2 * (x + t), upTheBack.magnitude(), t});
}

void makeSolidIfBare(GameObject* part, float height) {
    if (!part || part->getComponent<platform::Collider>()) return;
    auto& capsule = part->addComponent<platform::CapsuleCollider>();
    capsule.setRadius(G::postRadius);
    capsule.setHeight(height);
}

void solidifyFrame(platform::Engine& engine, const content::GoalParts& goal) {
    // A post runs past the mouth by the crossbar's thickness, 2 * postRadius; the crossbar spans
    // the mouth and both posts, 4 * postRadius more.
    const float postHeight = G::mouthHeight + 2 * G::postRadius;
    makeSolidIfBare(goal.leftPost, postHeight);
    makeSolidIfBare(goal.rightPost, postHeight);
    // The crossbar lies along its own up axis.
    makeSolidIfBare(goal.crossbar, 2 * (G::mouthHalfWidth + 2 * G::postRadius));
    stopTheBallAtTheNet(engine, *goal.root);
}

template <class Trigger>
Trigger& placeGoalTrigger(platform::Engine& engine, GameObject& goal) {
    GameObject& object = engine.createObject("GoalTrigger", &goal.transform());
    // The box runs from 0.35 behind the line to the depth of the roof, not of the ground, so the
    // sloping back lies behind it at every height. The roof must be deeper than 0.35 for the box
    // to have any depth.
    const float depth = G::netDepthAtTop - goalTriggerFromLine;
    auto& box = addBox(object, {0, G::mouthHeight / 2, goalTriggerFromLine + depth / 2},
                       {2 * G::mouthHalfWidth, G::mouthHeight, depth});
    box.setTrigger(true);
    box.setLayer(L::goalTrigger);
    return object.addComponent<Trigger>();
}

// Each panel watches the whole inside of its goal. The content hangs the panels in the
// goal's own axes, so only the middle of the volume needs taking into the panel's frame.
void fitNets(const content::GoalParts& goal, GoalNet** scripts) {
    const Vec3 inside{2 * G::netHalfWidth, G::netHeight, G::netDepthAtGround};
    const Vec3 middle = goal.root->transform().transformPoint({0, G::netHeight / 2, G::netDepthAtGround / 2});
    for (GameObject* panel : goal.nets) {
        // The scripts are written one after another, so a missing panel leaves no gap: with the
        // second of four absent, the first three places are filled and the fourth stays null.
        if (!panel) continue;
        auto& volume = addBox(*panel, panel->transform().inverseTransformPoint(middle), inside);
        volume.setTrigger(true);
        volume.setLayer(L::netVolume);
        GoalNet& net = panel->addComponent<GoalNet>();
        net.netRenderer = panel->getComponent<platform::MeshRenderer>();
        *scripts++ = &net;
    }
}

bool isWhole(const content::GoalParts& goal) {
    // The net panels are not asked for here, as fitNets skips those that are missing.
    if (goal.root && goal.leftPost && goal.rightPost && goal.crossbar) return true;
    platform::Log::error("placeGoals: a goal is missing its root, posts or crossbar; it is left as it is");
    return false;
}

GameObject& hiddenCamera(platform::Engine& engine, const char* name, Vec3 at, Vec3 lookingAt) {
    GameObject& object = engine.createObject(name);
    object.transform().setPosition(at);
    object.transform().lookAt(lookingAt);
    object.addComponent<platform::Camera>().setDepth(goalCameraDepth);
    object.setActive(false);
    return object;
}

// From the pitch, off to one side and up, looking into the computer's net.
GameObject& placeOpactcam(platform::Engine& engine, const GameObject& goal) {
    // The pitch side has negative z in the goal's frame: the camera stands 9 to the side, 4.5 up
    // and 12 in front of the line.
    const platform::Transform& frame = goal.transform();
    return hiddenCamera(engine, "computerGoalCamera", frame.transformPoint({-9, 4.5f, -12}),
                        frame.transformPoint({0, 1, G::netDepthAtTop / 2}));
}

// Follows a point in the human's net from out on the pitch, as the follow camera keeps its
// object behind its target's facing, which is the goal's: into the net.
GameObject& placeActcamera(platform::Engine& engine, GameObject& goal) {
    GameObject& target = engine.createObject("GoalCameraTarget", &goal.transform());
    target.transform().setLocalPosition({0, G::mouthHeight / 2, G::netDepthAtTop / 2});
    const platform::Transform& aim = target.transform();
    constexpr float height = 3;
    // The starting spot uses the same distance and height that the follow camera is given below,
    // so the two must be changed together.
    GameObject& camera = hiddenCamera(
        engine, "humanGoalCamera", aim.position() - aim.forward() * HumanGoalTrigger::goalCameraDistance + Vec3::up() * height,
        aim.position());
    auto& follow = camera.addComponent<platform::FollowCamera>();
    follow.setTarget(&target.transform());
    follow.setDistance(HumanGoalTrigger::goalCameraDistance);
    follow.setHeight(height);
    return camera;
}

// The net volumes are closed to the match ball's layer, so this second ball enters them instead.
// Being kinematic and a trigger, it is not driven by forces and pushes nothing.
NetBallFollower& placeNetBall(platform::Engine& engine, GameObject& ball) {
    GameObject& object = engine.createObject("NetBall");
    object.setTag(game::SceneTags::netBulger);
    object.transform().setPosition(ball.transform().position());
    object.addComponent<platform::Rigidbody>().setKinematic(true);
    auto& sphere = object.addComponent<platform::SphereCollider>();
    sphere.setRadius(netBallRadius);
    sphere.setTrigger(true);
    sphere.setLayer(L::netBall);
    auto& follower = object.addComponent<NetBallFollower>();
    follower.ball = ball;
    return follower;
}

}  // namespace

PlacedGoals placeGoals(platform::Engine& engine, const content::GoalParts& playerGoal,
                       const content::GoalParts& opponentGoal, GameObject& ball, const MatchDialogs& dialogs) {
    PlacedGoals placed;
    // Both goals are checked before anything is changed, so a faulty one leaves neither half done.
    // The caller then gets null pointers throughout, which placeKeepers tests for.
    if (!isWhole(playerGoal) || !isWhole(opponentGoal)) return placed;
    applyGoalLayers(engine, ball);
    for (const content::GoalParts* goal : {&playerGoal, &opponentGoal}) solidifyFrame(engine, *goal);
    fitNets(playerGoal, placed.nets.data());
    // The offset is the full count of the human's panels, not the number found, so the computer's
    // start at index 4 even when one of the human's is missing.
    fitNets(opponentGoal, placed.nets.data() + playerGoal.nets.size());
    placed.netBall = &placeNetBall(engine, ball);

    HumanGoalTrigger& human = placeGoalTrigger<HumanGoalTrigger>(engine, *playerGoal.root);
    placed.humanGoalCamera = &placeActcamera(engine, *playerGoal.root);
    human.humanGoalCamera = placed.humanGoalCamera;
    placed.playerGoalTrigger = &human;

    ComputerGoalTrigger& computer = placeGoalTrigger<ComputerGoalTrigger>(engine, *opponentGoal.root);
    placed.computerGoalCamera = &placeOpactcam(engine, *opponentGoal.root);
    computer.computerGoalCamera = placed.computerGoalCamera;
    computer.halfTimeDialog = dialogs.halfTimeDialog;
    computer.matchEndDialog = dialogs.matchEndDialog;
    placed.opponentGoalTrigger = &computer;
    return placed;
}

}  // namespace game
