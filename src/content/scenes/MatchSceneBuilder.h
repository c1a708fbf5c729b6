#pragma once

#include "match/SceneNames.h"

namespace platform {
class Engine;
}

namespace content {

// The scene "MatchScene", one half of a match: the stadium, the ball, both teams, the
// crowd, the audio manager, the half's controller on the TV camera rig, and its dialogs.
class MatchSceneBuilder {
public:
    static constexpr const char* name = game::SceneNames::match;
    // The scene's quickHalf value: false in the game; the command line's --quick-half sets
    // it so that a whole half can be watched in under a minute.
    static inline bool quickHalf = false;
    // The scene's eagerHumanKeeper value: false fields the HumanGoalkeeper in the human's
    // goal, true the EagerHumanGoalkeeper; the command line's --eager-keeper sets it.
    static inline bool eagerHumanKeeper = false;
    // The scene's sprintBarPlayers value: false fields ten Players, with the shot-power meter,
    // in the human's team; true ten SprintBarPlayers, with their fixed shot and sprint bars;
    // the command line's --sprint-bar-players sets it.
    static inline bool sprintBarPlayers = false;
    static void build(platform::Engine& engine);
};

}  // namespace content
