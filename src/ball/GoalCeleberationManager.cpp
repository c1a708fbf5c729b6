/*
 * Runs a timed goal celebration by switching models and cameras on and off. PlayCeleberation
 * forwards to the instance that start published in manager, and does nothing without one.
 * PlayCAnimations shows the indexed model, changes the view and schedules Reset, which finds the
 * same model again through globlePlayerIndex, hides it and changes the view back. awake comes
 * first: it hides the models and looks up the camera that the view change switches.
 */
#include "ball/GoalCeleberationManager.h"

#include "ball/CPlayerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

#include <string>

namespace game {

GoalCeleberationManager* GoalCeleberationManager::manager = nullptr;

// The delayed invoke in PlayCAnimations looks this call up by its name, so the two strings have to
// match.
GoalCeleberationManager::GoalCeleberationManager() { registerCall("Reset", [this] { Reset(); }); }

void GoalCeleberationManager::PlayCeleberation(int PlayerIndex) {
    if (manager) manager->PlayCAnimations(PlayerIndex);
}

void GoalCeleberationManager::awake() {
    for (const SceneObjectRef& player : players)
        if (platform::GameObject* model = player.get()) model->setActive(false);
    ownCamera_ = gameObject().getComponent<platform::Camera>();
    if (ownCamera_)
        ownCamera_->setEnabled(false);
    else
        platform::Log::warning("GoalCeleberationManager on '" + gameObject().name() +
                               "' has no camera of its own; celebrations keep the match view");
}

void GoalCeleberationManager::start() { manager = this; }

void GoalCeleberationManager::onDestroy() {
    // Another instance may have started since; the check keeps this one's end from clearing that
    // pointer.
    if (manager == this) manager = nullptr;
}

platform::GameObject* GoalCeleberationManager::playerOf(int index) const {
    // Negative indices are refused before the cast to size_t, which would turn -1 into a huge
    // position.
    if (index < 0 || index >= static_cast<int>(players.size())) return nullptr;
    return players[static_cast<std::size_t>(index)].get();
}

void GoalCeleberationManager::PlayCAnimations(int PlayerIndex) {
    if (PlayerIndex < 0 || PlayerIndex >= static_cast<int>(players.size())) {
        platform::Log::error("GoalCeleberationManager: no celebration " + std::to_string(PlayerIndex) + ", only " +
                             std::to_string(players.size()) + " celebrating players");
        return;
    }
    // The index is already known to be in range, so null here means an entry without an object;
    // the view still changes and Reset is still scheduled.
    if (platform::GameObject* model = playerOf(PlayerIndex)) {
        model->setActive(true);
        if (auto* script = model->getComponent<CPlayerScript>()) script->AnimatePlayer();
    }
    showCelebrationView(true);
    globlePlayerIndex = PlayerIndex;
    invoke("Reset", celebrationSeconds);
}

void GoalCeleberationManager::Reset() {
    if (platform::GameObject* model = playerOf(globlePlayerIndex)) {
        if (auto* script = model->getComponent<CPlayerScript>()) script->Reset();
        model->setActive(false);
    }
    showCelebrationView(false);
}

void GoalCeleberationManager::showCelebrationView(bool celebrating) {
    if (mCamera) mCamera->setEnabled(!celebrating);
    if (ownCamera_) ownCamera_->setEnabled(celebrating);
}

}  // namespace game
