#include "ball/Spectator.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace game {

bool Spectator::isReacting() const { return currentClip_ && clips_->playingState() == currentClip_; }

void Spectator::react(platform::Random& random) {
    if (!clips_->gameObject().activeSelf() || isReacting()) return;
    const int pick = random.rangeInclusive(0, static_cast<int>(reactions.size()) - 1);
    current_ = static_cast<std::size_t>(pick);
    clips_->play(reactions[current_]);
    currentClip_ = clips_->state(reactions[current_]);
}

void Spectator::move(float gameSeconds) {
    if (clips_->gameObject().activeSelf()) clips_->animate(gameSeconds);
}

}  // namespace game
