/*
 * Writes the running match's goals, taken from the shared GameManager, into a text at each fixed
 * step.
 */
#include "menus/CurrentScore.h"

#include "match/GameManager.h"
#include "menus/FixtureScore.h"
#include "platform/core/Color.h"
#include "platform/gui/UiText.h"

namespace game {

namespace {
constexpr platform::Color behindColor{0.95f, 0.2f, 0.2f, 1};
}  // namespace

std::string CurrentScore::formatted(std::int32_t humanGoals, std::int32_t opponentGoals) const {
    // Without the human's side this is the opponent's count, unpadded: 1 goal reads "1", but "01"
    // when both sides show.
    std::string shown = std::to_string(ourTeamScore ? humanGoals : opponentGoals);
    if (ourTeamScore && opponentTeamScore) shown += " - " + FixtureScore::twoDigits(opponentGoals);
    return shown;
}

void CurrentScore::fixedUpdate() {
    if (!text) return;
    const GameManager& match = GameManager::shared();
    text->setText(formatted(match.playerTeamGoals, match.opponentTeamGoals));
    if (ourTeamScore && match.playerTeamGoals < match.opponentTeamGoals) text->setColor(behindColor);
}

}  // namespace game
