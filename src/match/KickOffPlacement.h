#pragma once

#include "match/KitDresser.h"
#include "platform/core/Vec3.h"

#include <memory>

namespace platform {
class Engine;
class GameObject;
class Material;
class Transform;
struct GuiStyle;
}  // namespace platform

namespace game {

class ComputerKickOff;
class PauseController;
class HumanKickOff;

// Makes `taker`, one of the human's outfield players, the human's kick-off taker: it stands
// beside the ball at besideTheBall when the human kicks off and waits at awayFromTheBall when
// the computer does, and passes to `receiver`. The taker is put beside the ball now, as the
// scene editor places it, so that its player takes that place as its home and walks back to
// the ball after the computer scores; for that, place the taker's Player before calling this,
// so that it starts first. The button's pictures must outlive the scene.
HumanKickOff& placeHumanKickOff(platform::GameObject& taker, platform::Vec3 besideTheBall,
                                    platform::Vec3 awayFromTheBall, platform::Transform& receiver,
                                    const platform::GuiStyle& passButtonStyle);

// Makes `striker`, who carries an ComputerStriker, the computer's kick-off taker, with his kick-off
// spot at kickOffSpot. His home while the human kicks off is where he stands when the scene
// starts.
ComputerKickOff& placeComputerKickOff(platform::GameObject& striker, platform::Vec3 kickOffSpot);

// The kit materials that the kick-off scene dresses and the match scene's players wear.
struct KickOffKits {
    std::shared_ptr<platform::Material> playerOutfield, computerOutfield;
    std::shared_ptr<platform::Material> playerCloseup, computerCloseup;
    std::shared_ptr<platform::Material> playerKeeper, computerKeeper;
    KitDresser::KeeperKitLookup keeperKitOf;
};

// The kick-off scene's kit dresser, on an object of its own.
KitDresser& placeKitDresser(platform::Engine& engine, KickOffKits kits);

// The match scene's pause flag, on an object of its own.
PauseController& placePauseController(platform::Engine& engine);

}  // namespace game
