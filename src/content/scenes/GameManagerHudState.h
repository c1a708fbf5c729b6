#pragma once

#include "hud_audio/HudMatchState.h"

namespace content {

// The HUD's view of the match, read straight from the match state and the pause flag each
// time it is asked. It holds nothing, so one serves every scene of the run.
class GameManagerHudState : public game::HudMatchState {
public:
    static const GameManagerHudState& shared();

    bool isFirstHalf() const override;
    bool playIsLive() const override;
    std::int32_t gameTime() const override;
    std::int32_t goals(game::HudTeam team) const override;
    std::shared_ptr<const platform::Texture> flag(game::HudTeam team) const override;
    std::shared_ptr<const platform::Texture> namePicture(game::HudTeam team) const override;
    bool isPaused() const override;
};

}  // namespace content
