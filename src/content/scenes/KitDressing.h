#pragma once

namespace platform {
class Engine;
}

namespace content {

// Puts two teams' kits on the kit materials that every player model wears, and hands their
// flags and names to the score bar. The kick-off scene dresses them from the teams picked in
// the menus; a match scene opened straight from the command line finds them bare and
// dresses them with its default teams.
class KitDressing {
public:
    // The teams of a match opened straight from the command line.
    static constexpr int defaultPlayerTeam = 0;
    static constexpr int defaultComputerTeam = 4;

    static void dress(platform::Engine& engine, int playerTeam, int computerTeam);
    // A scene opened straight from the command line, where no menu chose the teams, plays a
    // quick match of the default teams: their indices and names, as the menus would leave them.
    static void chooseDefaultTeamsIfNoneChosen();
    // Chooses the default teams if none were chosen, and dresses them if nothing has dressed
    // the kits yet.
    static void dressDefaultIfBare(platform::Engine& engine);
};

}  // namespace content
