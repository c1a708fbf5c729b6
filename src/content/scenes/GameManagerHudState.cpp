/*
 * Forwards each HUD question to GameManager::shared() or, for the pause, to PauseController's
 * static flag. The per-team answers choose between a player and an opponent field of the match
 * state, so the HUD need not know those fields.
 */
#include "content/scenes/GameManagerHudState.h"

#include "match/GameManager.h"
#include "match/PauseController.h"

namespace content {

using game::GameManager;
using game::HudTeam;

const GameManagerHudState& GameManagerHudState::shared() {
    // Made on the first call and kept to the end of the run.
    static const GameManagerHudState state;
    return state;
}

bool GameManagerHudState::isFirstHalf() const { return GameManager::shared().isFirstHalf; }

bool GameManagerHudState::playIsLive() const { return GameManager::shared().playIsLive; }

std::int32_t GameManagerHudState::gameTime() const { return GameManager::shared().gameTime; }

std::int32_t GameManagerHudState::goals(HudTeam team) const {
    const GameManager& match = GameManager::shared();
    // Any value other than Player gets the opponent's figure; flag and namePicture choose the same
    // way.
    return team == HudTeam::Player ? match.playerTeamGoals : match.opponentTeamGoals;
}

std::shared_ptr<const platform::Texture> GameManagerHudState::flag(HudTeam team) const {
    const GameManager& match = GameManager::shared();
    return team == HudTeam::Player ? match.playerTeamFlag : match.opponentTeamFlag;
}

std::shared_ptr<const platform::Texture> GameManagerHudState::namePicture(HudTeam team) const {
    const GameManager& match = GameManager::shared();
    return team == HudTeam::Player ? match.playerTeamNamePicture : match.opponentTeamNamePicture;
}

bool GameManagerHudState::isPaused() const { return game::PauseController::isPaused; }

}  // namespace content
