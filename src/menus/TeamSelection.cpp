/*
 * Keeps the two chosen team indices as statics, so a choice outlasts the screen that made it. Each
 * physics step brings this side's index into range in place, then uses it to look up the pictures
 * to show and the kits to store in the match state.
 */
#include "menus/TeamSelection.h"

#include "match/GameManager.h"
#include "menus/PictureFit.h"
#include "platform/gui/UiImage.h"

namespace game {

std::int32_t TeamSelection::humanTeamIndex = 0;
std::int32_t TeamSelection::opponentTeamIndex = 0;

void TeamSelection::resetToStartOfRun() {
    humanTeamIndex = 0;
    opponentTeamIndex = 0;
}

std::int32_t TeamSelection::wrapped(std::int32_t index) {
    if (index >= teamCount) return 0;
    if (index < 0) return teamCount - 1;
    return index;
}

std::int32_t TeamSelection::opponentPastHuman(std::int32_t opponent, std::int32_t human) {
    // Wrapping comes before the comparison: with the human on 0, an opponent of 32 becomes 0,
    // meets the human's team and moves on to 1.
    opponent = wrapped(opponent);
    return opponent == human ? wrapped(human + 1) : opponent;
}

std::int32_t& TeamSelection::index() const { return side == Side::Human ? humanTeamIndex : opponentTeamIndex; }

namespace {
template <class T>
const T* entry(const std::vector<T>& table, std::int32_t index) {
    return index >= 0 && index < static_cast<std::int32_t>(table.size()) ? &table[static_cast<std::size_t>(index)]
                                                                          : nullptr;
}

void show(platform::UiImage* image, const platform::Sprite* sprite) {
    if (image && sprite) showFitted(*image, *sprite);
}
}  // namespace

void TeamSelection::fixedUpdate() {
    std::int32_t& chosen = index();
    // The reference writes the corrected index back to the static, so the next step starts from a
    // value in range.
    chosen = side == Side::Human ? wrapped(chosen) : opponentPastHuman(chosen, humanTeamIndex);
    show(flagImage, entry(flags, chosen));
    show(namePictureImage, entry(namePictures, chosen));
    GameManager& match = GameManager::shared();
    // A missing kit entry clears the kit in the match state, whereas a missing picture leaves the
    // image as it is.
    const auto* kit = entry(kits, chosen);
    const auto* closeUp = entry(closeUpKits, chosen);
    (side == Side::Human ? match.playerKit : match.opponentKit) = kit ? *kit : nullptr;
    (side == Side::Human ? match.playerCloseUpKit : match.opponentCloseUpKit) = closeUp ? *closeUp : nullptr;
}

}  // namespace game
