#pragma once

#include "hud_audio/HudMatchState.h"
#include "platform/core/Behaviour.h"

namespace game {

// Shows a team's flag on the viewport picture of its object, taken once when the half
// starts: the teams do not change during a match.
class TeamFlag : public platform::Behaviour {
public:
    const HudMatchState* matchState = nullptr;
    HudTeam team = HudTeam::Player;

    void start() override;
};

}  // namespace game
