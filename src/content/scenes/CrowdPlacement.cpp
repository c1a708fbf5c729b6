/*
 * Fills the seats: each gets a spectator model under one crowd object, set to the seat's position
 * and rotation, and the model's ClipPlayer is handed to the Crowd component.
 */
#include "content/scenes/CrowdPlacement.h"

#include "ball/Crowd.h"
#include "content/models/SpectatorModel.h"
#include "content/stadium/Seat.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Engine.h"

namespace game {

platform::GameObject& placeCrowd(platform::Engine& engine, std::span<const content::Seat> seats) {
    platform::GameObject& crowd = engine.createObject("Crowd");
    Crowd& reactions = crowd.addComponent<Crowd>();
    int look = 0;
    for (const content::Seat& seat : seats) {
        platform::GameObject& spectator = content::SpectatorModel::build(engine, &crowd.transform(), look++);
        spectator.transform().setPosition(seat.position);
        spectator.transform().setRotation(seat.rotation);
        // The pointer is dereferenced without a check, so the spectator model must carry a
        // ClipPlayer.
        reactions.add(*spectator.getComponent<platform::ClipPlayer>());
    }
    return crowd;
}

}  // namespace game
