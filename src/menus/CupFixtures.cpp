/*
 * Builds a cup's fixture list, shows it and prepares the next match from it. The settings store
 * carries the cup between visits: start either reads the seven opponents back or draws and stores
 * new ones, then takes the scores and match number from the store in both cases. The rows and the
 * hand-over depend on those values, so they come last. The hand-over writes to the shared
 * GameManager and TeamSelection, where the match scenes find the teams and kits. Store keys count
 * slots from 1, the arrays from 0.
 */
#include "menus/CupFixtures.h"

#include "hud_audio/AudioManager.h"
#include "match/GameManager.h"
#include "menus/TeamSelection.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiText.h"
#include "platform/store/SettingsStore.h"

#include <algorithm>

namespace game {

namespace {
constexpr int groupSize = 4;
constexpr int halfOfTheDraw = 16;
constexpr std::int32_t notDrawn = -1;
// 0 is a real score, so an unplayed match needs a value below it; FixtureScore treats a negative
// one as not played.
constexpr std::int32_t notPlayed = -1;

// The group whose team the fourth match is against: A with B, C with D, E with F, G with H.
std::int32_t pairedGroupFirst(std::int32_t groupFirst) {
    // Team 5's group starts at 4, group number 1, which is odd, so its pair starts at 0; a group
    // starting at 8 is number 2 and pairs with 12.
    const bool evenGroup = (groupFirst / groupSize) % 2 == 0;
    return evenGroup ? groupFirst + groupSize : groupFirst - groupSize;
}

// The human's team is not in the slots, so it is compared separately. The search covers just the
// first `filled` slots, those already drawn.
bool taken(const CupFixtures::Slots& slots, int filled, std::int32_t human, std::int32_t team) {
    return team == human || std::find(slots.begin(), slots.begin() + filled, team) != slots.begin() + filled;
}

// Drawn again until it is a team that the cup has not used yet.
std::int32_t drawUnused(platform::Random& random, int lo, int hi, const CupFixtures::Slots& slots, int filled,
                        std::int32_t human) {
    std::int32_t team = 0;
    // The loop ends because the range holds more teams than can be taken: at most five of 16 for
    // the half, at most seven of 32 for the whole draw.
    do team = random.rangeInclusive(lo, hi);
    while (taken(slots, filled, human, team));
    return team;
}
}  // namespace

bool CupFixtures::hasPendingCup(const platform::SettingsStore& store) { return store.getInt("HasPendingCup", 0) == 1; }

std::string CupFixtures::slotKey(int slot, const char* field) { return "match" + std::to_string(slot) + field; }

std::string CupFixtures::groupOf(std::int32_t team) {
    if (team < 0 || team >= TeamSelection::teamCount) return {};
    return std::string(1, static_cast<char>('A' + team / groupSize));
}

// For human 5 the group starts at 4, so slots 1 to 3 get teams 4, 6 and 7, slot 4 one of 0 to 3,
// slot 5 an unused team of 0 to 15, and the last two any unused teams.
CupFixtures::Slots CupFixtures::drawCup(std::int32_t human, platform::Random& random) {
    const bool inTheTeams = human >= 0 && human < TeamSelection::teamCount;
    const std::int32_t first = inTheTeams ? human / groupSize * groupSize : 0;
    Slots slots{notDrawn, notDrawn, notDrawn, notDrawn, notDrawn, notDrawn, notDrawn};
    int filled = 0;
    // An index outside the teams falls back to the first group, where no team is skipped; the
    // limit on `filled` then stops after three, leaving slot 4 to the paired group.
    for (std::int32_t team = first; team < first + groupSize; ++team)
        if (team != human && filled < groupSlots) slots[static_cast<std::size_t>(filled++)] = team;
    const std::int32_t paired = pairedGroupFirst(first);
    // Needs no check for repeats: the paired group shares no team with the human's own group, and
    // nothing else is drawn yet.
    slots[3] = paired + random.rangeInclusive(0, groupSize - 1);
    const int halfStart = first < halfOfTheDraw ? 0 : halfOfTheDraw;
    // The count passed must match the slots written so far, or a repeat could slip through.
    slots[4] = drawUnused(random, halfStart, halfStart + halfOfTheDraw - 1, slots, 4, human);
    slots[5] = drawUnused(random, 0, TeamSelection::teamCount - 1, slots, 5, human);
    slots[6] = drawUnused(random, 0, TeamSelection::teamCount - 1, slots, 6, human);
    return slots;
}

void CupFixtures::start() {
    AudioManager::playBackgroundMusic();
    auto* store = engine().system<platform::SettingsStore>();
    if (!store) {
        platform::Log::error("CupFixtures: no settings store, so there is no cup to show");
        return;
    }
    // The stored opponents are kept while a cup is pending, so returning between matches shows the
    // same fixtures instead of a new draw.
    if (hasPendingCup(*store))
        for (int slot = 1; slot <= slotCount; ++slot)
            slotTeams[static_cast<std::size_t>(slot - 1)] = store->getInt(slotKey(slot, "TeamIndex"), notDrawn);
    else
        drawAndStoreCup(*store, TeamSelection::humanTeamIndex);
    readCup(*store);
    showRows();
    handOverNextMatch(*store);
}

// Stored but not saved: the kick-off saves the store, so a cup left before its first match
// is not kept.
void CupFixtures::drawAndStoreCup(platform::SettingsStore& store, std::int32_t human) {
    slotTeams = drawCup(human, engine().random());
    for (int slot = 1; slot <= slotCount; ++slot) {
        store.setInt(slotKey(slot, "TeamIndex"), slotTeams[static_cast<std::size_t>(slot - 1)]);
        store.setInt(slotKey(slot, "score1"), notPlayed);
        store.setInt(slotKey(slot, "score2"), notPlayed);
    }
    store.setInt("playerTeamIndex", human);
    store.setInt("HasPendingCup", 1);
    store.setInt("matchNumber", 1);
}

void CupFixtures::readCup(const platform::SettingsStore& store) {
    for (int slot = 1; slot <= slotCount; ++slot) {
        humanGoals[static_cast<std::size_t>(slot - 1)] = store.getInt(slotKey(slot, "score1"), 0);
        opponentGoals[static_cast<std::size_t>(slot - 1)] = store.getInt(slotKey(slot, "score2"), 0);
    }
    // A missing match number reads as 0, which shows the three group rows and counts as outside
    // the cup in handOverNextMatch.
    matchNumber = store.getInt("matchNumber", 0);
    teamGroup = groupOf(store.getInt("playerTeamIndex", TeamSelection::humanTeamIndex));
}

// The group's three rows always, then every knock-out match reached, up to the next one.
void CupFixtures::showRows() {
    for (std::size_t i = 0; i < slotCount; ++i) {
        const int slot = static_cast<int>(i) + 1;
        // With match number 5, rows 1 to 5 show and rows 6 and 7 stay hidden.
        if (platform::GameObject* row = rows[i].get()) row->setActive(slot <= groupSlots || matchNumber >= slot);
        const std::int32_t team = slotTeams[i];
        // A slot with no team leaves its row's flag and name as they were; a negative index must
        // not reach the tables below.
        if (team < 0) continue;
        if (rowFlags[i] && team < static_cast<std::int32_t>(flags.size()))
            rowFlags[i]->setSprite(flags[static_cast<std::size_t>(team)]);
        if (rowNames[i] && team < static_cast<std::int32_t>(teamNames.size()))
            rowNames[i]->setText(teamNames[static_cast<std::size_t>(team)]);
    }
}

void CupFixtures::handOverNextMatch(const platform::SettingsStore& store) {
    GameManager& match = GameManager::shared();
    const bool inTheCup = matchNumber >= 1 && matchNumber <= slotCount;
    // Match numbers 1 to 7 pick slots 0 to 6; any other number falls back to team 1.
    match.cupOpponentIndex = inTheCup ? slotTeams[static_cast<std::size_t>(matchNumber - 1)] : 1;
    match.isFirstHalf = true;
    TeamSelection::opponentTeamIndex = match.cupOpponentIndex;
    // The cup's stored team replaces whatever the menus last selected, and must do so before the
    // kits are looked up by it.
    TeamSelection::humanTeamIndex = store.getInt("playerTeamIndex", TeamSelection::humanTeamIndex);
    // What the opponent screen would have written: the kick-off scene dresses these.
    auto kitOf = [](const std::vector<std::shared_ptr<platform::Texture>>& table, std::int32_t team) {
        return team >= 0 && team < static_cast<std::int32_t>(table.size()) ? table[static_cast<std::size_t>(team)]
                                                                           : nullptr;
    };
    match.playerKit = kitOf(kits, TeamSelection::humanTeamIndex);
    match.playerCloseUpKit = kitOf(closeUpKits, TeamSelection::humanTeamIndex);
    match.opponentKit = kitOf(kits, match.cupOpponentIndex);
    match.opponentCloseUpKit = kitOf(closeUpKits, match.cupOpponentIndex);
}

}  // namespace game
