#include "setpieces/ComputerCornerKick.h"

#include "match/GameManager.h"
#include "match/SceneTags.h"
#include "platform/core/Random.h"

namespace game {

namespace {
constexpr SetPieceRules computerCornerRules{SceneTags::computerMidfielder, &GameManager::computerCorner,
                                            &GameManager::humanCorner, false};
}  // namespace

ComputerCornerKick::ComputerCornerKick() : CornerKick(computerCornerRules) {}

void ComputerCornerKick::aimAndKick() {
    if (!kickStarted) startKick(strike());
}

// At the receiver's place rather than where he is: when the kick starts he may not have
// reached it yet, depending on who of the side runs first; at the strike he stands on it.
platform::Sequence ComputerCornerKick::strike() {
    const auto receiver = static_cast<std::size_t>(random().rangeInclusive(0, static_cast<int>(supportPlayerCount) - 1));
    face(supportPlace(receiver));
    co_await platform::waitSeconds(strikeDelay);
    face(supportPlace(receiver));
    strikeTheBall();
}

}  // namespace game
