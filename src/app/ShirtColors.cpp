/*
 * Finds a side's shirt colour by comparing the picture on its outfield kit material with each
 * team's kit picture; the index that matches picks the colour from the team table, so both lists
 * must keep the same team order.
 */
#include "app/ShirtColors.h"

#include "content/pictures/TeamPictures.h"
#include "content/scenes/ContentKit.h"
#include "content/teams/TeamTable.h"

namespace app {

std::optional<platform::Color> ShirtColors::of(platform::Engine& engine, content::KitSide side) {
    const auto worn = content::KitMaterial::of(engine, side, content::KitWearer::Outfield)->mainTexture();
    if (!worn) return std::nullopt;
    const content::TeamPictures& pictures = content::ContentKit::shared().teamPictures();
    const content::TeamTable& teams = content::TeamTable::standard();
    for (int team = 0; team < pictures.size(); ++team)
        if (pictures.of(team).kit == worn) return teams.team(team).kit.shirt.primary;
    return std::nullopt;
}

}  // namespace app
