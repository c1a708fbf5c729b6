#include "platform/animation/KnownClips.h"

#include "platform/animation/ClipPlayer.h"

namespace platform {

void KnownClips::setClips(ClipPlayer* clips) {
    clips_ = clips;
    knownCount_ = 0;
}

// A name the model lacks is asked about again each time (and logged once by the model), so a
// clip added later is found.
int KnownClips::placeOf(ClipName name) const {
    for (std::size_t i = 0; i < knownCount_; ++i)
        if (known_[i].name == name) return known_[i].place;
    const int place = clips_->placeOf(name.text());
    if (place != ClipPlayer::none && knownCount_ < kept) known_[knownCount_++] = {name, place};
    return place;
}

bool KnownClips::isPlaying(ClipName name) const { return clips_ && clips_->isPlayingAt(placeOf(name)); }

void KnownClips::play(ClipName name) {
    if (clips_) clips_->playAt(placeOf(name));
}

ClipState* KnownClips::state(ClipName name) { return clips_ ? clips_->stateAt(placeOf(name)) : nullptr; }

}  // namespace platform
