#pragma once

#include "platform/core/Behaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class UiText;
}

namespace game {

// The team-name label of the selection screens and the fixture screen. It writes the chosen
// teams' display names and their three-letter short names into the match state, where the
// kick-off scene, the match and its HUD read them, and shows the screen's team: the human's
// on "1stTeamSelection", the opponent's on "2ndTeamSelection" and "MatchesScene".
class TeamNameLabel : public platform::Behaviour {
public:
    // The display names by team index.
    std::vector<std::string> teamNames;
    platform::UiText* text = nullptr;

    // The first three letters of a name in capitals; a shorter name is all of it.
    static std::string shortNameOf(std::string_view name);

    void update() override;

private:
    const std::string* nameOf(int teamIndex) const;
};

}  // namespace game
