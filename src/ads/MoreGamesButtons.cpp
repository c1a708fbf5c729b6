/*
 * Swaps the two halves of a button row on a countdown and opens the link that a tapped button
 * passes in.
 */
#include "ads/MoreGamesButtons.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/system/UrlOpener.h"

namespace game {

void MoreGamesButtons::openGame(std::string_view storeLink) { platform::UrlOpener::of(engine()).open(storeLink); }

void MoreGamesButtons::start() {
    firstHalfShowsNext = true;
    untilSwitch = switchPeriod;
}

void MoreGamesButtons::update() {
    untilSwitch -= clock().deltaTime();
    if (untilSwitch > 0) return;
    // The flag names the half due now and flips after each switch.
    showHalf(firstHalfShowsNext);
    firstHalfShowsNext = !firstHalfShowsNext;
    untilSwitch = switchPeriod;
}

void MoreGamesButtons::showHalf(bool first) {
    const std::size_t half = gameButtons.size() / 2;
    // With 5 buttons, true shows 0 and 1, false shows 2, 3 and 4; null entries are skipped.
    for (std::size_t i = 0; i < gameButtons.size(); ++i)
        if (gameButtons[i]) gameButtons[i]->setActive((i < half) == first);
}

}  // namespace game
