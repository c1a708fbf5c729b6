#include "ball/BallStopPlacement.h"

#include "ball/BallStop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace game {

namespace {

// The box rises this far above the wall's mesh, unseen, so that a ball kicked high into the
// stands comes back down in the stadium instead of leaving it.
constexpr float reachAboveTheWall = 40.0f;

bool giveBoxOfItsMesh(platform::GameObject& wall) {
    const auto* renderer = wall.getComponent<platform::MeshRenderer>();
    if (!renderer || !renderer->mesh() || renderer->mesh()->vertexCount() == 0) {
        platform::Log::error("placeBallStops: '" + wall.name() + "' has neither a collider nor a mesh to size one by");
        return false;
    }
    const platform::Bounds& bounds = renderer->mesh()->bounds();
    auto& box = wall.addComponent<platform::BoxCollider>();
    box.setCenter(bounds.center() + platform::Vec3::up() * (reachAboveTheWall / 2));
    box.setSize(bounds.size() + platform::Vec3::up() * reachAboveTheWall);
    return true;
}

}  // namespace

void placeBallStops(std::span<platform::GameObject* const> walls) {
    for (platform::GameObject* wall : walls) {
        if (!wall) continue;
        if (!wall->getComponent<platform::Collider>() && !giveBoxOfItsMesh(*wall)) continue;
        wall->addComponent<BallStop>();
    }
}

}  // namespace game
