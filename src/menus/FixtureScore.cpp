/*
 * Shows one cup slot's stored result, looked up under the keys CupFixtures builds; its padding
 * also serves CurrentScore.
 */
#include "menus/FixtureScore.h"

#include "menus/CupFixtures.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiText.h"
#include "platform/store/SettingsStore.h"

namespace game {

std::string FixtureScore::twoDigits(std::int32_t number) {
    std::string digits = std::to_string(number);
    if (number < 10) digits.insert(digits.begin(), '0');
    return digits;
}

std::string FixtureScore::formatted(std::int32_t humanGoals, std::int32_t opponentGoals) {
    return twoDigits(humanGoals) + " - " + twoDigits(opponentGoals);
}

void FixtureScore::update() {
    auto* store = engine().system<platform::SettingsStore>();
    if (!store) return;
    const std::int32_t humanGoals = store->getInt(CupFixtures::slotKey(slot, "score1"), -1);
    const std::int32_t opponentGoals = store->getInt(CupFixtures::slotKey(slot, "score2"), -1);
    // The human's score alone decides whether the match was played. A missing key reads as -1, the
    // same as the value stored when the cup is drawn.
    if (humanGoals < 0) {
        engine().destroy(gameObject());
        return;
    }
    if (text) text->setText(formatted(humanGoals, opponentGoals));
}

}  // namespace game
