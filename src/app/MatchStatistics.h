#pragma once

#include <array>
#include <string>
#include <vector>

namespace app {

// The two sides of a match, as the report names them.
enum class Side { Human, Computer };

// What each side did in a match, counted by whoever watches it, and the table of it that ends
// the match report.
class MatchStatistics {
public:
    // The rows of the table, in the order it prints them.
    enum class Tally {
        Shots,
        ShotsOnTarget,
        Saves,
        PassesTried,
        PassesCompleted,
        TacklesWon,
        Corners,
        ThrowIns,
        GoalKicks,
    };
    static constexpr int tallyCount = 9;

    void count(Side side, Tally what);
    int of(Side side, Tally what) const;
    // Live play in which the side had the ball, or had it last.
    void addPossession(Side side, float seconds);
    // The side's share of the possession counted, in whole percent; the two add up to 100.
    // 50 each before anyone has had the ball.
    int possessionPercent(Side side) const;

    // A heading with the two names, a row per tally and the possession, in right-aligned
    // columns wide enough for the longer name.
    std::vector<std::string> table(const std::string& humanName, const std::string& computerName) const;

private:
    static std::size_t index(Side side) { return side == Side::Human ? 0 : 1; }

    std::array<std::array<int, tallyCount>, 2> tallies_{};
    std::array<double, 2> possessionSeconds_{};
};

}  // namespace app
