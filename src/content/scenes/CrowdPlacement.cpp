#include "content/scenes/CrowdPlacement.h"

#include "ball/Spectator.h"
#include "content/models/SpectatorModel.h"
#include "content/stadium/Seat.h"
#include "platform/core/Engine.h"

namespace game {

platform::GameObject& placeCrowd(platform::Engine& engine, std::span<const content::Seat> seats) {
    platform::GameObject& crowd = engine.createObject("Crowd");
    int look = 0;
    for (const content::Seat& seat : seats) {
        platform::GameObject& spectator = content::SpectatorModel::build(engine, &crowd.transform(), look++);
        spectator.transform().setPosition(seat.position);
        spectator.transform().setRotation(seat.rotation);
        spectator.addComponent<Spectator>();
    }
    return crowd;
}

}  // namespace game
