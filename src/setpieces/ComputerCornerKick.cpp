#include "setpieces/ComputerCornerKick.h"

#include "match/GameManager.h"
#include "match/SceneTags.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace game {

namespace {
constexpr SetPieceRules computerCornerRules{SceneTags::computerMidfielder, &GameManager::computerCorner,
                                            &GameManager::humanCorner, false};
}  // namespace

ComputerCornerKick::ComputerCornerKick() : CornerKick(computerCornerRules) {}

void ComputerCornerKick::aimAndKick() {
    if (!kickStarted) startKick(strike());
}

platform::Sequence ComputerCornerKick::strike() {
    const platform::Transform& receiver = *supportPlayers[static_cast<std::size_t>(
        random().rangeInclusive(0, static_cast<int>(supportPlayerCount) - 1))];
    face(receiver.position());
    co_await platform::waitSeconds(strikeDelay);
    face(receiver.position());
    strikeTheBall();
}

}  // namespace game
