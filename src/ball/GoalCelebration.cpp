/*
 * Swaps the match view for a celebrating model and back again, with one static entry point for the
 * callers. celebrate goes to the instance stored by start; playCelebration checks the index, wakes
 * the model and switches the cameras. The index stays in celebratingSide until the delayed
 * endCelebration uses it to undo those steps. awake has to run before this, since it hides the
 * models and finds the own camera.
 */
#include "ball/GoalCelebration.h"

#include "ball/CelebratingPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

#include <string>

namespace game {

GoalCelebration* GoalCelebration::instance = nullptr;

GoalCelebration::GoalCelebration() { registerCall("endCelebration", [this] { endCelebration(); }); }

void GoalCelebration::celebrate(int PlayerIndex) {
    if (instance) instance->playCelebration(PlayerIndex);
}

void GoalCelebration::awake() {
    for (const SceneObjectRef& player : celebratingPlayers)
        if (platform::GameObject* model = player.get()) model->setActive(false);
    ownCamera_ = gameObject().getComponent<platform::Camera>();
    if (ownCamera_)
        ownCamera_->setEnabled(false);
    else
        platform::Log::warning("GoalCelebration on '" + gameObject().name() +
                               "' has no camera of its own; celebrations keep the match view");
}

void GoalCelebration::start() { instance = this; }

void GoalCelebration::onDestroy() {
    // Only the instance that is still current clears the pointer, so a successor that has already
    // started stays reachable.
    if (instance == this) instance = nullptr;
}

platform::GameObject* GoalCelebration::playerOf(int index) const {
    // With two models, 0 and 1 pass while -1 and 2 give null; an entry without an object gives
    // null too.
    if (index < 0 || index >= static_cast<int>(celebratingPlayers.size())) return nullptr;
    return celebratingPlayers[static_cast<std::size_t>(index)].get();
}

void GoalCelebration::playCelebration(int PlayerIndex) {
    if (PlayerIndex < 0 || PlayerIndex >= static_cast<int>(celebratingPlayers.size())) {
        platform::Log::error("GoalCelebration: no celebration " + std::to_string(PlayerIndex) + ", only " +
                             std::to_string(celebratingPlayers.size()) + " celebrating celebratingPlayers");
        return;
    }
    if (platform::GameObject* model = playerOf(PlayerIndex)) {
        model->setActive(true);
        if (auto* script = model->getComponent<CelebratingPlayer>()) script->celebrate();
    }
    showCelebrationView(true);
    // The delayed call takes no arguments, so the index is kept here for it. A refused index has
    // returned earlier and leaves the stored one alone.
    celebratingSide = PlayerIndex;
    invoke("endCelebration", celebrationSeconds);
}

void GoalCelebration::endCelebration() {
    if (platform::GameObject* model = playerOf(celebratingSide)) {
        // The player goes back to its start while the model is still active; hiding it comes last.
        if (auto* script = model->getComponent<CelebratingPlayer>()) script->backToStart();
        model->setActive(false);
    }
    showCelebrationView(false);
}

void GoalCelebration::showCelebrationView(bool celebrating) {
    if (celebrationCamera) celebrationCamera->setEnabled(!celebrating);
    if (ownCamera_) ownCamera_->setEnabled(celebrating);
}

}  // namespace game
