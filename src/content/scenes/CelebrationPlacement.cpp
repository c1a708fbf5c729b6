#include "content/scenes/CelebrationPlacement.h"

#include "ball/CelebratingPlayer.h"
#include "ball/GoalCelebration.h"
#include "content/models/CelebrationModel.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace game {

namespace {

using platform::Vec3;

// On the grass between the north touch line (z = 37.5) and the boards (z = 41.5); the run
// of about five units ends just on the pitch.
constexpr Vec3 startingSpot{0, 0, 40.5f};
constexpr Vec3 cameraSpot{0, 1.5f, 31};
constexpr Vec3 cameraAim{0, 1.0f, 38};
constexpr float cameraFieldOfView = 40;
constexpr float celebrationCameraDepth = 2;

platform::GameObject& celebratingPlayer(platform::Engine& engine, content::KitSide side, int look) {
    platform::GameObject& model = content::CelebrationModel::build(engine, nullptr, side, "CelebratingPlayer", look);
    model.transform().setPosition(startingSpot);
    model.transform().setRotation(platform::Quat::lookRotation(Vec3::back()));
    model.addComponent<CelebratingPlayer>();
    return model;
}

}  // namespace

GoalCelebration& placeCelebration(platform::Engine& engine, platform::Camera* matchCamera) {
    platform::GameObject& stage = engine.createObject("GoalCelebration");
    stage.transform().setPosition(cameraSpot);
    stage.transform().lookAt(cameraAim);
    auto& camera = stage.addComponent<platform::Camera>();
    camera.setFieldOfView(cameraFieldOfView);
    camera.setDepth(celebrationCameraDepth);

    auto& manager = stage.addComponent<GoalCelebration>();
    manager.celebrationCamera = matchCamera;
    // By celebration index: the human's side scored, then the computer's.
    manager.celebratingPlayers = {celebratingPlayer(engine, content::KitSide::Player, 0),
                       celebratingPlayer(engine, content::KitSide::Computer, 1)};
    return manager;
}

}  // namespace game
