/*
 * Paints the full set of pictures for each team once, in the order of the team table, and then
 * serves them by index. The sets do not change after construction, so the position in the vector
 * is the team index throughout, both for lookups and for the reverse search from a kit texture.
 */
#include "content/pictures/TeamPictures.h"

#include "content/pictures/FlagPainter.h"
#include "content/pictures/KitPainter.h"
#include "content/pictures/NamePainter.h"
#include "platform/core/Log.h"
#include "platform/render/Texture.h"

#include <string>

namespace content {

TeamPictures::TeamPictures(std::span<const Team> teams, platform::Font& font) {
    NamePainter names(font, namePixelSize);
    sets_.reserve(teams.size());
    for (const Team& team : teams) {
        const std::string& code = team.code;
        // The values must follow the member order of TeamPictureSet. All six have the same type,
        // so swapping two would still compile and show the wrong picture.
        sets_.push_back({
            FlagPainter::paint(team.flag, flagHeight, "flag " + code),
            names.paint(team.name, "name " + code),
            KitPainter::paint(team.kit, KitDetail::Normal, outfieldNumber, std::nullopt, "kit " + code),
            KitPainter::paint(team.kit, KitDetail::High, outfieldNumber, std::nullopt, "kit HD " + code),
            KitPainter::paint(team.keeperKit, KitDetail::Normal, keeperNumber, team.keeperGloves, "keeper kit " + code),
            KitPainter::paint(team.keeperKit, KitDetail::High, keeperNumber, team.keeperGloves,
                              "keeper kit HD " + code),
        });
    }
}

const TeamPictureSet& TeamPictures::of(int teamIndex) const {
    if (teamIndex >= 0 && teamIndex < size()) return sets_[teamIndex];
    platform::Log::error("team pictures: no team " + std::to_string(teamIndex) + " among the " +
                         std::to_string(size()) + " teams; showing empty pictures");
    // Its pointers are all null, so a caller must be ready for a missing texture.
    return none_;
}

std::optional<int> TeamPictures::teamWearing(const platform::Texture& outfieldKit) const {
    // Compares addresses, not pixels, and only with the normal-detail outfield kit; a high-detail
    // or keeper kit finds no team.
    for (int team = 0; team < size(); ++team)
        if (sets_[team].kit.get() == &outfieldKit) return team;
    return std::nullopt;
}

std::vector<std::shared_ptr<platform::Texture>> TeamPictures::all(Picture which) const {
    std::vector<std::shared_ptr<platform::Texture>> pictures;
    pictures.reserve(sets_.size());
    // The member pointer picks the same field from each set, and the copies share ownership of the
    // textures.
    for (const TeamPictureSet& set : sets_) pictures.push_back(set.*which);
    return pictures;
}

}  // namespace content
