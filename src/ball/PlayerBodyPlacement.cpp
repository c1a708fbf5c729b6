#include "ball/PlayerBodyPlacement.h"

#include "ball/BallDeflector.h"
#include "ball/PhysicsLayers.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace game {

namespace {

// A player's legs and trunk as a ball meets them: as wide as his legs reach when he stretches
// to block, and as tall as he is, so that a lofted ball over his head passes.
constexpr float bodyRadius = 0.45f;
constexpr float bodyHeight = 1.8f;

void giveBody(platform::GameObject& player) {
    player.addComponent<platform::Rigidbody>().setKinematic(true);
    auto& capsule = player.addComponent<platform::CapsuleCollider>();
    capsule.setCenter({0, bodyHeight / 2, 0});
    capsule.setRadius(bodyRadius);
    capsule.setHeight(bodyHeight);
    capsule.setTrigger(true);
    capsule.setLayer(PhysicsLayers::playerBody);
    player.addComponent<BallDeflector>();
}

}  // namespace

void givePlayerBodies(platform::Engine& engine, std::span<platform::GameObject* const> players) {
    auto* physics = engine.system<platform::PhysicsWorld>();
    if (!physics) {
        platform::Log::error("givePlayerBodies: the engine has no physics world, so the ball passes through every player");
        return;
    }
    PhysicsLayers::keepLayerTo(*physics, PhysicsLayers::playerBody, PhysicsLayers::matchBall);
    for (platform::GameObject* player : players)
        if (player) giveBody(*player);
}

}  // namespace game
