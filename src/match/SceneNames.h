#pragma once

namespace game {

// The game's scenes by the names that loads, the command line's --scene and the menus use.
struct SceneNames {
    static constexpr const char* startUp = "StartUp";
    static constexpr const char* mainMenu = "MainMenu";
    static constexpr const char* gameSelection = "GameSelectionScene";
    static constexpr const char* firstTeamSelection = "1stTeamSelection";
    static constexpr const char* secondTeamSelection = "2ndTeamSelection";
    static constexpr const char* groups = "GroupsScene";
    static constexpr const char* matches = "MatchesScene";
    static constexpr const char* kickOff = "KickOffScene";
    static constexpr const char* match = "MatchScene";
    static constexpr const char* finalCelebration = "FinalCelebration";
    static constexpr const char* warmUp = "WarmUp";
};

}  // namespace game
