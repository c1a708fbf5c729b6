#include "ball/Spectator.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace game {

Spectator::Spectator(platform::ClipPlayer& clips) : clips_(&clips), object_(&clips.gameObject()) {}

void Spectator::react(platform::Random& random) {
    shown_ = object_->activeSelf();
    if (!shown_ || isReacting()) return;
    const int pick = random.rangeInclusive(0, static_cast<int>(reactions.size()) - 1);
    current_ = static_cast<std::size_t>(pick);
    // Every clip but the playing one is rewound, so a reaction starts from the beginning.
    if (const platform::ClipState* clip = clips_->state(reactions[current_])) {
        reaction_ = *clip;
        reaction_->rewind();
    }
}

void Spectator::pose() const {
    if (reaction_ && shown_) clips_->pose(*reaction_);
}

void Spectator::move(float gameSeconds) {
    if (reaction_ && shown_ && !reaction_->advance(gameSeconds)) reaction_.reset();
}

}  // namespace game
