/*
 * Holds one spectator's part in the crowd's update: noting whether the model is shown, drawing a
 * reaction, and posing the model from the clip state that follow() was given.
 */
#include "ball/Spectator.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace game {

Spectator::Spectator(platform::ClipPlayer& clips) : clips_(&clips), object_(&clips.gameObject()) {}

bool Spectator::lookAtModel() {
    const bool wasShown = shown_;
    shown_ = object_->activeSelf();
    return shown_ != wasShown;
}

// Drawing does not start anything: pose() goes on using the old state until follow() is called.
// current_ changes even when the model lacks the clip and null is returned.
const platform::ClipState* Spectator::drawReaction(platform::Random& random) {
    const int pick = random.rangeInclusive(0, static_cast<int>(reactions.size()) - 1);
    current_ = static_cast<std::size_t>(pick);
    const platform::ClipState*& clip = reactionClips_[current_];
    if (!clip) clip = clips_->state(reactions[current_]);
    return clip;
}

void Spectator::pose() const {
    if (reaction_ && shown_) clips_->pose(*reaction_);
}

}  // namespace game
