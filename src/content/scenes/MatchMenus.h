#pragma once

namespace platform {
class Engine;
}

namespace game {
class MatchClock;
struct MatchDialogs;
struct PlacedGoals;
}  // namespace game

namespace content {

// The match scene's controls around play: the pause control in the corner, the pause panel
// with both teams and the score, the buttons of the half-time and match-end dialogs with the
// teams' flags and names, and the loading overlay. Their dispatcher refreshes the teams and
// the score when the half's controller and the goal triggers ask it to.
void placeMatchMenus(platform::Engine& engine, game::MatchDialogs& dialogs, game::MatchClock& clock,
                     const game::PlacedGoals& goals);

}  // namespace content
