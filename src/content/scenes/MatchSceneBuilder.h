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
    static void build(platform::Engine& engine);
};

}  // namespace content
