/*
 * Puts team textures on the shared kit materials and fills in default teams where none were
 * chosen. The choice lives in GameManager and TeamSelection, the look in the materials, and
 * dressDefaultIfBare settles them in that order, each with its own test.
 */
#include "content/scenes/KitDressing.h"

#include "content/models/KitMaterial.h"
#include "content/scenes/ContentKit.h"
#include "content/scenes/ScoreBarPictures.h"
#include "match/GameManager.h"
#include "menus/TeamNameLabel.h"
#include "menus/TeamSelection.h"

namespace content {

// Both indices must be valid in TeamPictures. Each side gets three textures, and the score bar
// follows, so kits and bar show the same teams.
void KitDressing::dress(platform::Engine& engine, int playerTeam, int computerTeam) {
    const TeamPictures& pictures = ContentKit::shared().teamPictures();
    for (auto [side, team] : {std::pair{KitSide::Player, playerTeam}, std::pair{KitSide::Computer, computerTeam}}) {
        const TeamPictureSet& set = pictures.of(team);
        KitMaterial::of(engine, side, KitWearer::Outfield)->setMainTexture(set.kit);
        KitMaterial::of(engine, side, KitWearer::Goalkeeper)->setMainTexture(set.keeperKit);
        KitMaterial::of(engine, side, KitWearer::Closeup)->setMainTexture(set.kitHighDetail);
    }
    ScoreBarPictures::assign(playerTeam, computerTeam);
}

void KitDressing::chooseDefaultTeamsIfNoneChosen() {
    game::GameManager& match = game::GameManager::shared();
    // One kit is enough to count as a choice; names and indices then stay as they are.
    if (match.playerKit || match.opponentKit) return;
    match.isQuickMatch = true;
    game::TeamSelection::humanTeamIndex = defaultPlayerTeam;
    game::TeamSelection::opponentTeamIndex = defaultComputerTeam;
    const TeamTable& teams = ContentKit::shared().teams();
    match.playerTeamName = teams.team(defaultPlayerTeam).name;
    match.playerTeamShortName = game::TeamNameLabel::shortNameOf(match.playerTeamName);
    match.opponentTeamName = teams.team(defaultComputerTeam).name;
    match.opponentTeamShortName = game::TeamNameLabel::shortNameOf(match.opponentTeamName);
}

void KitDressing::dressDefaultIfBare(platform::Engine& engine) {
    chooseDefaultTeamsIfNoneChosen();
    // One material answers for all six, because dress sets them together.
    if (!KitMaterial::of(engine, KitSide::Player, KitWearer::Outfield)->mainTexture())
        dress(engine, defaultPlayerTeam, defaultComputerTeam);
}

}  // namespace content
