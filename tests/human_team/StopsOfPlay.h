#pragma once

#include "match/MatchClock.h"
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
        {"the half is over", &game::MatchClock::secondHalfOver},
        {"the match is over", &game::MatchClock::firstHalfOver},
    };
    return stops;
}
