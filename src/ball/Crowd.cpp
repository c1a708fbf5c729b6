#include "ball/Crowd.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace game {

void Crowd::awake() {
    clips_ = gameObject().getComponent<platform::ClipPlayer>();
    if (!clips_)
        platform::Log::warning("Crowd on '" + gameObject().name() + "' has no clip player; it stays still");
}

void Crowd::update() {
    if (!clips_ || clips_->isPlaying(currentAnimation)) return;
    const int pick = random().rangeInclusive(0, static_cast<int>(reactions.size()) - 1);
    currentAnimation = reactions[static_cast<std::size_t>(pick)];
    clips_->play(currentAnimation);
}

}  // namespace game
