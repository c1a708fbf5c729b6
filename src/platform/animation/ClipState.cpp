/*
 * Works a clip state's pose out lazily and keeps non-finite numbers out of its time and speed. A
 * setter only changes time_; the next sharedPose() finds the kept pose belongs to another time and
 * samples every track again.
 */
#include "platform/animation/ClipState.h"

#include "platform/core/Log.h"

#include <cmath>
#include <string>

namespace platform {

void SharedPose::sample(const AnimationClip& clip, double playingTime, float sampleTime) {
    const std::deque<AnimationTrack>& tracks = clip.tracks();
    tracks_.resize(tracks.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        Track& kept = tracks_[i];
        tracks[i].sample(sampleTime, kept.cursor, kept.pose);
    }
    playingTime_ = playingTime;
    known_ = true;
}

const SharedPose& ClipState::sharedPose() const {
    if (!sharedPose_.holds(time_)) sharedPose_.sample(*clip_, time_, sampleTime());
    return sharedPose_;
}

ClipState::ClipState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)) {
    // Runs after the initializers because it reads clip_, which must not be null.
    keepClipTerms();
}

bool ClipState::acceptsNumber(float value, const char* what) const {
    if (std::isfinite(value)) return true;
    Log::error(std::string("clip '") + name_ + "' was given a " + what + " that is not a number; ignored");
    return false;
}

void ClipState::setTime(float seconds) {
    if (acceptsNumber(seconds, "time")) time_ = seconds;
}

void ClipState::setNormalizedTime(float t) {
    // Multiplied in double: 2.5 on a clip of 2 seconds gives 5 seconds, halfway through a loop's
    // third round.
    if (acceptsNumber(t, "normalized time")) time_ = double(t) * clip_->length();
}

void ClipState::setSpeed(float speed) {
    if (acceptsNumber(speed, "speed")) speed_ = speed;
}

}  // namespace platform
