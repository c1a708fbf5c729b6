/*
 * Stores a finished match's score under its fixture's slot and decides how the cup goes on. The
 * slot is found from the opponent, both scores are set, and then either advance or lose adds the
 * outcome and saves, so one save covers score and outcome together.
 */
#include "match/CupResult.h"

#include "platform/store/SettingsStore.h"

#include <string>

namespace game {

namespace {
// Slot 2 with "score1" gives "match2score1".
std::string slotKey(int slot, const char* field) { return "match" + std::to_string(slot) + field; }

// No team has this index, so a fixture that was never stored matches nobody.
constexpr int noTeam = -1;
}  // namespace

// The lowest slot wins if a team is stored in two.
int CupResult::slotOf(const platform::SettingsStore& store, std::int32_t opponentTeamIndex) {
    for (int slot = 1; slot <= slotCount; ++slot)
        if (store.getInt(slotKey(slot, "TeamIndex"), noTeam) == opponentTeamIndex) return slot;
    return 1;
}

CupResult::Outcome CupResult::record(platform::SettingsStore& store, std::int32_t opponentTeamIndex,
                                     std::int32_t playerGoals, std::int32_t opponentGoals) {
    const int slot = slotOf(store, opponentTeamIndex);
    store.setInt(slotKey(slot, "score1"), playerGoals);
    store.setInt(slotKey(slot, "score2"), opponentGoals);
    const bool won = playerGoals > opponentGoals;
    // Up to lastGroupSlot the result does not matter; after it a draw such as 1-1 counts as a
    // loss.
    if (slot <= lastGroupSlot || won) return advance(store, slot + 1);
    return lose(store);
}

CupResult::Outcome CupResult::advance(platform::SettingsStore& store, int nextSlot) {
    // A win in the last slot gives slotCount + 1, which no fixture has.
    const bool cupWon = nextSlot > slotCount;
    if (cupWon) store.setString("message", wonMessage);
    store.setInt("matchNumber", nextSlot);
    store.save();
    return cupWon ? Outcome::CupWon : Outcome::CupGoesOn;
}

CupResult::Outcome CupResult::lose(platform::SettingsStore& store) {
    store.setString("message", lostMessage);
    store.setInt("lost", 1);
    store.save();
    return Outcome::CupLost;
}

}  // namespace game
