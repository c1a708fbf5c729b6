#pragma once

#include "hud_audio/HudMatchState.h"
#include "platform/core/Behaviour.h"

namespace game {

// Keeps a team's flag beside its score: the flags swap sides at half time, as the view
// turns round. Each frame it sets the flag's across place for the half (a fraction of the
// screen's width, within the score bar) and keeps its height and drawing order.
class TeamFlagPlace : public platform::Behaviour {
public:
    static constexpr float playerFlagFirstHalfX = 0.41f;
    static constexpr float playerFlagSecondHalfX = 0.68f;
    static constexpr float opponentFlagFirstHalfX = 0.68f;
    static constexpr float opponentFlagSecondHalfX = 0.45f;

    const HudMatchState* matchState = nullptr;
    HudTeam team = HudTeam::Player;

    void start() override;
    void update() override;

    static float placeFor(HudTeam team, bool firstHalf);
};

}  // namespace game
