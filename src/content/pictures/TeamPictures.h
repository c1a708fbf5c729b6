#pragma once

#include "content/pictures/TeamPictureSet.h"
#include "content/teams/Team.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform {
class Font;
class Texture;
}  // namespace platform

namespace content {

// The flags, name pictures and kits of the teams, made once at start-up and shared by every
// scene that shows them. Held by team index, like the team table they are made from.
class TeamPictures {
public:
    static constexpr int flagHeight = 128;
    static constexpr int namePixelSize = 40;
    // One texture dresses every outfield player of a team, so they share one number.
    static constexpr int outfieldNumber = 10;
    static constexpr int keeperNumber = 1;

    TeamPictures(std::span<const Team> teams, platform::Font& font);

    int size() const { return static_cast<int>(sets_.size()); }
    // An index outside the teams is logged and reads a set of empty pictures.
    const TeamPictureSet& of(int teamIndex) const;
    // The team whose outfield kit this is; none for a kit of no team.
    std::optional<int> teamWearing(const platform::Texture& outfieldKit) const;

    using Picture = std::shared_ptr<platform::Texture> TeamPictureSet::*;
    // One kind of picture of every team in team order, for the per-team arrays of the menus:
    // all(&TeamPictureSet::flag).
    std::vector<std::shared_ptr<platform::Texture>> all(Picture which) const;

private:
    std::vector<TeamPictureSet> sets_;
    TeamPictureSet none_;
};

}  // namespace content
