/*
 * Accumulates a match's counters and possession seconds per side, then lays them out as lines of
 * text. Both stores are indexed by side, human first. The table reads them through the same
 * getters a caller uses and changes nothing, so it can be taken at any moment of a match.
 */
#include "app/MatchStatistics.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Indexed by the numeric value of Tally: a name out of step with its enumerator would label
// another row's count, and still compile.
constexpr const char* tallyNames[MatchStatistics::tallyCount] = {
    "shots", "shots on target", "saves", "passes tried", "passes completed", "tackles won", "corners", "throw-ins",
    "goal kicks",
};
constexpr const char* possessionName = "possession";
constexpr std::size_t labelWidth = 18;
constexpr std::size_t narrowestColumn = 8;

// Team names are UTF-8: the columns line up by characters, not bytes.
std::size_t shownWidth(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // Continuation bytes have the form 10xxxxxx and are skipped: "é" is C3 A9, of which only
        // C3 counts.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string padLeft(const std::string& text, std::size_t width) {
    const std::size_t shown = shownWidth(text);
    // The widths are unsigned, so without the test a text wider than its column would ask for a
    // huge run of spaces.
    return std::string(width > shown ? width - shown : 0, ' ') + text;
}

std::string padRight(const std::string& text, std::size_t width) {
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

}  // namespace

void MatchStatistics::count(Side side, Tally what) { ++tallies_[index(side)][static_cast<std::size_t>(what)]; }

int MatchStatistics::of(Side side, Tally what) const { return tallies_[index(side)][static_cast<std::size_t>(what)]; }

void MatchStatistics::addPossession(Side side, float seconds) { possessionSeconds_[index(side)] += seconds; }

int MatchStatistics::possessionPercent(Side side) const {
    const double total = possessionSeconds_[0] + possessionSeconds_[1];
    // Only the human share is rounded and the computer gets the remainder: 1 s against 7 s is
    // 12.5%, shown as 13 and 87, where rounding both would add up to 101.
    const int human = total > 0 ? static_cast<int>(std::lround(100.0 * possessionSeconds_[0] / total)) : 50;
    return side == Side::Human ? human : 100 - human;
}

std::vector<std::string> MatchStatistics::table(const std::string& humanName, const std::string& computerName) const {
    // Two spaces beyond the longer name keep the headings apart: a ten-character name gives
    // columns of 12.
    const std::size_t column = std::max({narrowestColumn, shownWidth(humanName) + 2, shownWidth(computerName) + 2});
    const auto row = [&](const std::string& label, const std::string& human, const std::string& computer) {
        return padRight(label, labelWidth) + padLeft(human, column) + padLeft(computer, column);
    };
    std::vector<std::string> lines{row("statistics", humanName, computerName)};
    for (int t = 0; t < tallyCount; ++t) {
        const auto tally = static_cast<Tally>(t);
        lines.push_back(row(tallyNames[t], std::to_string(of(Side::Human, tally)),
                            std::to_string(of(Side::Computer, tally))));
    }
    lines.push_back(row(possessionName, std::to_string(possessionPercent(Side::Human)) + "%",
                        std::to_string(possessionPercent(Side::Computer)) + "%"));
    return lines;
}

}  // namespace app
