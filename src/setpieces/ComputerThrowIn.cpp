#include "setpieces/ComputerThrowIn.h"

#include "match/GameManager.h"
#include "match/SceneTags.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace game {

namespace {

constexpr SetPieceRules computerThrowInRules{SceneTags::computerMidfielder, &GameManager::computerThrowIn,
                                             &GameManager::humanThrowIn, false};

// Along the touch line from the spot, and in toward the middle.
constexpr ThrowInPlaces computerThrowInPlaces{
    .whenThrowing = {{{0, 6}, {6, 4}, {-6, 4}}},
    .whenTheOtherSideThrows = {{{-3, 4}, {5, 4}, {-5, 4}}},
};

}  // namespace

ComputerThrowIn::ComputerThrowIn() : ThrowIn(computerThrowInRules, computerThrowInPlaces) {}

void ComputerThrowIn::takeSetPiece() {
    takeTheBallInHand();
    holdTheThrowClip();
    if (platform::Vec3::distance(transform().position(), spot()) > spotReach) transform().setPosition(spot());
    startTheThrow();
}

// At the receiver's place rather than where he is: on this first frame he may not have
// reached it yet, depending on who of the side runs first.
void ComputerThrowIn::aimTheThrow() {
    const int pick = random().rangeInclusive(0, static_cast<int>(supportPlayerCount) - 1);
    face(supportPlace(static_cast<std::size_t>(pick)));
}

}  // namespace game
