#pragma once

#include "match/SceneObjectRef.h"
#include "platform/core/Behaviour.h"
#include "platform/gui/Sprite.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Random;
class SettingsStore;
class Texture;
class UiImage;
class UiText;
}  // namespace platform

namespace game {

// The international cup's fixture screen ("MatchesScene"). Entering it without a cup in
// progress draws a new one for the human's team: its three group-mates in index order, then a
// team of the paired group, one of the human's half of the draw and two of any group, all
// different. It shows the fixtures reached so far, and hands the next opponent to the match:
// the cup opponent, the opponent's index and kits (a cup never passes the opponent screen, so
// this is what dresses the right opponent in the kick-off scene) and the human's team as the
// cup stored it.
class CupFixtures : public platform::Behaviour {
public:
    static constexpr int slotCount = 7;
    static constexpr int groupSlots = 3;
    using Slots = std::array<std::int32_t, slotCount>;

    // A cup is in progress ("HasPendingCup" is 1).
    static bool hasPendingCup(const platform::SettingsStore& store);
    // The seven opponents of a new cup for the human's team `human` (0 to 31), slot 1 first.
    static Slots drawCup(std::int32_t human, platform::Random& random);
    // The group letter of a team, "A" for 0-3 to "H" for 28-31; empty outside the teams.
    static std::string groupOf(std::int32_t team);
    // The settings-store key of a slot's field: slotKey(3, "score1") is "match3score1".
    static std::string slotKey(int slot, const char* field);

    // The fixture rows, slot 1 first: rows 4 to 7 show once the cup reaches them. Each row
    // shows its opponent's flag and name.
    std::array<SceneObjectRef, slotCount> rows;
    std::array<platform::UiImage*, slotCount> rowFlags{};
    std::array<platform::UiText*, slotCount> rowNames{};
    // Per team, by team index.
    std::vector<platform::Sprite> flags;
    std::vector<std::string> teamNames;
    std::vector<std::shared_ptr<platform::Texture>> kits;
    std::vector<std::shared_ptr<platform::Texture>> closeUpKits;

    // As last read from the store or drawn: -1 is a slot not drawn yet.
    Slots slotTeams{-1, -1, -1, -1, -1, -1, -1};
    std::string teamGroup;
    Slots humanGoals{};
    Slots opponentGoals{};
    std::int32_t matchNumber = 1;

    void start() override;

private:
    void drawAndStoreCup(platform::SettingsStore& store, std::int32_t human);
    void readCup(const platform::SettingsStore& store);
    void showRows();
    void handOverNextMatch(const platform::SettingsStore& store);
};

}  // namespace game
