#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// The pause flag of a match, which the match's controls and HUD respect. The pause panel's
// buttons set and clear it together with the game speed; a match scene starts unpaused.
class PauseController : public platform::Behaviour {
public:
    // The match is paused: the pause panel is up. Lives for the whole run.
    static bool isPaused;

    // Back to the start of a run: not paused. For tests, which play several runs in one process.
    static void resetToStartOfRun();

    // For a UI control: pauses, or takes the pause off. The game speed is left to the caller.
    void pause();

    // Game speed 1 and not paused.
    void start() override;
};

}  // namespace game
