#pragma once

namespace content {

// Hands the match state the flags and name pictures of the match's two teams, which the
// score bar shows beside the score.
class ScoreBarPictures {
public:
    static void assign(int playerTeam, int computerTeam);
    // For the teams whose kits were chosen in the menus. A side with no chosen kit, or a kit
    // of no team, keeps the pictures it has.
    static void assignForChosenKits();
};

}  // namespace content
