#include "match/GameManager.h"

namespace game {

std::unique_ptr<GameManager> GameManager::sharedObject;

GameManager& GameManager::shared() {
    // The constructor is private, so make_unique cannot reach it.
    if (!sharedObject) sharedObject.reset(new GameManager());
    return *sharedObject;
}

void GameManager::resetToStartOfRun() { sharedObject.reset(); }

}  // namespace game
