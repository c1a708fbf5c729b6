/*
 * Keeps one pause flag for the whole program and puts it and the game speed back to running when
 * the component starts.
 */
#include "match/PauseController.h"

#include "platform/core/Engine.h"

namespace game {

bool PauseController::isPaused = false;

void PauseController::resetToStartOfRun() { isPaused = false; }

void PauseController::pause() { isPaused = !isPaused; }

void PauseController::start() {
    engine().clock().setTimeScale(1);
    isPaused = false;
}

}  // namespace game
