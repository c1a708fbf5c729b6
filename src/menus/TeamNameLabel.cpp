/*
 * Each update lets the current scene decide which chosen team the label shows, and copies team
 * names with their shortened forms into the shared match state on the selection and fixture
 * scenes. Short names are cut by whole UTF-8 sequences, so an accented letter is never split. An
 * index beyond the name table leaves the matching name in the match state as it was.
 */
#include "menus/TeamNameLabel.h"

#include "match/GameManager.h"
#include "match/SceneNames.h"
#include "menus/TeamSelection.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiText.h"

namespace game {

namespace {

constexpr std::size_t shortNameLetters = 3;

// The length of the UTF-8 sequence that starts with this byte.
std::size_t sequenceLength(unsigned char lead) {
    // The tests run from the highest lead byte down, so 0xE2 gives 3 and 0xC3 gives 2; a stray
    // continuation byte counts as one letter.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Capitals of ASCII and of the Latin-1 letters the team names use (two-byte sequences
// C3 A0..C3 BE, except the division sign C3 B7).
void toCapitals(std::string& letter) {
    if (letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'z') {
        letter[0] = static_cast<char>(letter[0] - 'a' + 'A');
    } else if (letter.size() == 2 && static_cast<unsigned char>(letter[0]) == 0xC3) {
        const auto second = static_cast<unsigned char>(letter[1]);
        // Small letters lie 0x20 above their capitals here: C3 A9 becomes C3 89.
        if (second >= 0xA0 && second <= 0xBE && second != 0xB7) letter[1] = static_cast<char>(second - 0x20);
    }
}

}  // namespace

std::string TeamNameLabel::shortNameOf(std::string_view name) {
    std::string shortName;
    std::size_t at = 0;
    for (std::size_t letters = 0; letters < shortNameLetters && at < name.size(); ++letters) {
        // The limit keeps a sequence cut off at the end of the name from moving past it: a last
        // byte of E2 is taken alone.
        const std::size_t length = std::min(sequenceLength(static_cast<unsigned char>(name[at])), name.size() - at);
        std::string letter(name.substr(at, length));
        toCapitals(letter);
        shortName += letter;
        at += length;
    }
    return shortName;
}

// The result points into teamNames, so it holds only while that table is unchanged.
const std::string* TeamNameLabel::nameOf(int teamIndex) const {
    const int index = TeamSelection::wrapped(teamIndex);
    return index < static_cast<int>(teamNames.size()) ? &teamNames[static_cast<std::size_t>(index)] : nullptr;
}

void TeamNameLabel::update() {
    GameManager& match = GameManager::shared();
    const std::string& scene = engine().currentSceneName();
    const std::string* shown = nullptr;
    auto writeHuman = [&] {
        if (const std::string* name = nameOf(TeamSelection::humanTeamIndex)) {
            match.playerTeamName = *name;
            match.playerTeamShortName = shortNameOf(*name);
        }
    };
    if (scene == SceneNames::firstTeamSelection) {
        writeHuman();
        shown = nameOf(TeamSelection::humanTeamIndex);
    } else if (scene == SceneNames::secondTeamSelection || scene == SceneNames::matches) {
        shown = nameOf(TeamSelection::opponentTeamIndex);
        if (shown) {
            match.opponentTeamName = *shown;
            match.opponentTeamShortName = shortNameOf(*shown);
        }
        writeHuman();
    } else {
        // Other scenes show team 0 and leave the match state alone.
        shown = nameOf(0);
    }
    if (text && shown) text->setText(*shown);
}

}  // namespace game
