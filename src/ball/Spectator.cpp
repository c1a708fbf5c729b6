#include "ball/Spectator.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace game {

void Spectator::awake() {
    clips_ = gameObject().getComponent<platform::ClipPlayer>();
    if (!clips_)
        platform::Log::warning("Spectator on '" + gameObject().name() + "' has no clip player; it stays still");
}

void Spectator::update() {
    if (!clips_ || clips_->isPlaying(currentAnimation)) return;
    const int pick = random().rangeInclusive(0, static_cast<int>(reactions.size()) - 1);
    currentAnimation = reactions[static_cast<std::size_t>(pick)];
    clips_->play(currentAnimation);
}

}  // namespace game
