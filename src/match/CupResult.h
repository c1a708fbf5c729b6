#pragma once

#include <cstdint>

namespace platform {
class SettingsStore;
}

namespace game {

// What the end of a cup match writes into the stored cup. The cup is seven matches, slots
// 1 to 7: three group matches, which never end the cup, then four knock-out matches, which
// end it with any draw or loss. Winning the seventh wins it.
class CupResult {
public:
    static constexpr int slotCount = 7;
    static constexpr int lastGroupSlot = 3;
    static constexpr const char* wonMessage = "Congratulation!\nYou won the International Cup.";
    static constexpr const char* lostMessage = "Sorry!\nYou loose the International Cup.";

    enum class Outcome { CupGoesOn, CupWon, CupLost };

    // Stores the score in the slot of the opponent's team, then moves the cup on ("matchNumber")
    // or writes its closing message; saves the store either way.
    static Outcome record(platform::SettingsStore& store, std::int32_t opponentTeamIndex, std::int32_t playerGoals,
                          std::int32_t opponentGoals);
    // The first slot whose fixture is against that team; slot 1 when none is.
    static int slotOf(const platform::SettingsStore& store, std::int32_t opponentTeamIndex);

private:
    static Outcome advance(platform::SettingsStore& store, int nextSlot);
    static Outcome lose(platform::SettingsStore& store);
};

}  // namespace game
