#pragma once

#include "hud_audio/HudMatchState.h"
#include "platform/core/Behaviour.h"

namespace platform {
class ViewportPicture;
}

namespace game {

// Shows a team's name picture on the viewport picture of its object, taken afresh every
// frame from the match state.
class TeamNamePicture : public platform::Behaviour {
public:
    const HudMatchState* matchState = nullptr;
    HudTeam team = HudTeam::Player;

    void start() override;
    void update() override;

private:
    platform::ViewportPicture* picture_ = nullptr;
};

}  // namespace game
