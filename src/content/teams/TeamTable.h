#pragma once

#include "content/teams/Team.h"

#include <span>
#include <vector>

namespace content {

// The game's 32 national teams by team index. Every per-team table of the game (flags,
// name pictures, kits, display names) follows this order, and the cup's eight groups are
// the index ranges 0-3 ("A") to 28-31 ("H"): each group has one seeded team first, at most
// two European teams, and no other continent twice.
class TeamTable {
public:
    static constexpr int teamCount = 32;
    static constexpr int groupSize = 4;
    static constexpr int groupCount = teamCount / groupSize;

    // Made on first use and kept for the run.
    static const TeamTable& standard();

    std::span<const Team> teams() const { return teams_; }
    // An index outside 0..31 is logged and reads team 0.
    const Team& team(int index) const;
    // 'A' for teams 0-3 up to 'H' for 28-31; an index outside 0..31 is logged and reads 'A'.
    static char groupLetter(int index);

private:
    TeamTable();
    static bool validIndex(int index, const char* asking);

    std::vector<Team> teams_;
};

}  // namespace content
