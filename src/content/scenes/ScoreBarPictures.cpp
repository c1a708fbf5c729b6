/*
 * Copies team flags and name pictures from the content kit into the shared match state. Both entry
 * points end in assignSide; one starts from team indices, the other looks the teams up by kit.
 */
#include "content/scenes/ScoreBarPictures.h"

#include "content/scenes/ContentKit.h"
#include "match/GameManager.h"
#include "platform/core/Log.h"

#include <memory>
#include <optional>
#include <string>

namespace content {

namespace {

using Picture = std::shared_ptr<platform::Texture>;

void assignSide(int team, Picture& flag, Picture& name) {
    const TeamPictureSet& pictures = ContentKit::shared().teamPictures().of(team);
    flag = pictures.flag;
    name = pictures.name;
}

// A missing kit is skipped silently, while a kit that matches no team logs a warning.
void assignSideWearing(const Picture& kit, Picture& flag, Picture& name, const char* side) {
    if (!kit) return;
    const std::optional<int> team = ContentKit::shared().teamPictures().teamWearing(*kit);
    // Tests whether a team was found, not its index, so team 0 counts as a match.
    if (team)
        assignSide(*team, flag, name);
    else
        platform::Log::warning(std::string("score bar: the kit of ") + side + " belongs to no team; its flag and name stay");
}

}  // namespace

void ScoreBarPictures::assign(int playerTeam, int computerTeam) {
    game::GameManager& match = game::GameManager::shared();
    assignSide(playerTeam, match.playerTeamFlag, match.playerTeamNamePicture);
    assignSide(computerTeam, match.opponentTeamFlag, match.opponentTeamNamePicture);
}

// The sides are handled separately, so one without a kit does not stop the other.
void ScoreBarPictures::assignForChosenKits() {
    game::GameManager& match = game::GameManager::shared();
    assignSideWearing(match.playerKit, match.playerTeamFlag, match.playerTeamNamePicture, "the human's team");
    assignSideWearing(match.opponentKit, match.opponentTeamFlag, match.opponentTeamNamePicture, "the computer's team");
}

}  // namespace content
