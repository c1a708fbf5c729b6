#pragma once

#include <cstdint>
#include <memory>

namespace platform {
class Texture;
}

namespace game {

// The human's team or the computer's, as the score bar names them.
enum class HudTeam { Player, Opponent };

// The match as the HUD reads it: the half, the clock, the score, the teams' pictures and
// the pause. The HUD sits below the match flow, so the match scene hands it this view of
// the match state; the HUD only reads it and writes nothing back.
class HudMatchState {
public:
    virtual ~HudMatchState() = default;

    virtual bool isFirstHalf() const = 0;
    // The clock runs, so the time label follows it.
    virtual bool playIsLive() const = 0;
    // Whole game seconds of the current half.
    virtual std::int32_t gameTime() const = 0;
    virtual std::int32_t goals(HudTeam team) const = 0;
    virtual std::shared_ptr<const platform::Texture> flag(HudTeam team) const = 0;
    virtual std::shared_ptr<const platform::Texture> namePicture(HudTeam team) const = 0;
    // The pause panel is up.
    virtual bool isPaused() const = 0;
};

}  // namespace game
