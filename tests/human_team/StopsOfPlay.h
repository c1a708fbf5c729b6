#pragma once

#include "match/InitGame.h"
#include "match/PauseController.h"

#include <span>

// The three states in which the human's controls rest: each is a flag that a test raises.
struct StopOfPlay {
    const char* name;
    bool* flag;
};
inline std::span<const StopOfPlay> stopsOfPlay() {
    static const StopOfPlay stops[] = {
        {"paused", &game::PauseController::isPaused},
        {"the half is over", &game::InitGame::halfComplete},
        {"the match is over", &game::InitGame::matchcomplete},
    };
    return stops;
}
