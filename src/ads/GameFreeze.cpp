/*
 * Stops game speed, sound and play between begin and end, remembering what to give back. hold does
 * the stopping and must run each frame in between, since a value found changed there becomes the
 * new one to restore.
 */
#include "ads/GameFreeze.h"

#include "match/PauseController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace game {

void GameFreeze::begin(platform::Engine& engine) {
    if (holding_) return;
    holding_ = true;
    speedToRestore_ = engine.clock().timeScale();
    auto* audio = engine.system<platform::AudioSystem>();
    volumeToRestore_ = audio ? audio->masterVolume() : 1;
    // Saved even if already paused: hold then changes nothing, and end leaves the game paused.
    pausedToRestore_ = PauseController::isPaused;
    hold(engine);
}

void GameFreeze::hold(platform::Engine& engine) {
    if (!holding_) return;
    platform::Clock& clock = engine.clock();
    // Not 0 means it was set since the last hold.
    if (clock.timeScale() != 0) {
        speedToRestore_ = clock.timeScale();
        clock.setTimeScale(0);
    }
    if (auto* audio = engine.system<platform::AudioSystem>(); audio && audio->masterVolume() != 0) {
        volumeToRestore_ = audio->masterVolume();
        audio->setMasterVolume(0);
    }
    if (!PauseController::isPaused) {
        pausedToRestore_ = false;
        PauseController::isPaused = true;
    }
}

void GameFreeze::end(platform::Engine& engine) {
    if (!holding_) return;
    holding_ = false;
    engine.clock().setTimeScale(speedToRestore_);
    if (auto* audio = engine.system<platform::AudioSystem>()) audio->setMasterVolume(volumeToRestore_);
    PauseController::isPaused = pausedToRestore_;
}

}  // namespace game
