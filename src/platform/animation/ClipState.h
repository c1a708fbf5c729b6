#pragma once

#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// What a clip's tracks give at one time of a clip state, for each track in the clip's order.
// The crowd shows one clip state on many spectators, so the first of them works the pose out
// and the rest take it. Kept with the state it belongs to; a copy of the state starts without
// it, as the copy's time soon goes its own way.
class SharedPose {
public:
    SharedPose() = default;
    SharedPose(const SharedPose&) {}
    SharedPose& operator=(const SharedPose&) {
        forget();
        return *this;
    }

    bool holds(double playingTime) const { return known_ && playingTime_ == playingTime; }
    const PartPose& track(std::size_t index) const { return tracks_[index].pose; }
    // Works the pose out for that playing time, shown at sampleTime.
    void sample(const AnimationClip& clip, double playingTime, float sampleTime);
    void forget() { known_ = false; }

private:
    bool known_ = false;
    double playingTime_ = 0;
    struct Track {
        PartPose pose;
        KeyCursor cursor;
    };
    std::vector<Track> tracks_;
};

// One clip as a model plays it: its own time and speed over the shared clip data. The
// game reads and writes these through ClipPlayer::state(name); whether the clip is playing
// is the player's business (ClipPlayer::isPlaying).
class ClipState {
public:
    ClipState(std::string name, std::shared_ptr<const AnimationClip> clip);

    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return *clip_; }
    float length() const { return clip_->length(); }

    // Seconds since the clip began; a loop's time keeps growing past its length.
    float time() const { return static_cast<float>(time_); }
    void setTime(float seconds);
    // time / length: 0 at the start, 1 at the end, above 1 after a loop's first round.
    float normalizedTime() const { return static_cast<float>(time_ / clip_->length()); }
    void setNormalizedTime(float t);
    // Playback rate: 1 is as authored, 2 reaches the end in half the time, 0 holds.
    float speed() const { return speed_; }
    void setSpeed(float speed);

    // Player side.
    void replaceClip(std::shared_ptr<const AnimationClip> clip) {
        clip_ = std::move(clip);
        keepClipTerms();
        sharedPose_.forget();
    }
    void rewind() { time_ = 0; }
    // Moves the time on by gameSeconds × speed; false when a once clip has run out, in
    // which case it has been rewound.
    // Inline, as the crowd moves its many reactions on every frame.
    bool advance(float gameSeconds) {
        time_ += double(gameSeconds) * speed_;
        const double length = length_;
        switch (wrapMode_) {
            case WrapMode::Loop:
                return true;
            case WrapMode::Clamp:
                time_ = std::clamp(time_, 0.0, length);
                return true;
            case WrapMode::Once: {
                // Played backwards (negative speed) a once clip ends at its start.
                const bool ranOut = speed_ >= 0 ? time_ >= length : time_ <= 0;
                if (!ranOut) return true;
                rewind();
                return false;
            }
        }
        return true;
    }
    float sampleTime() const { return clip_->sampleTime(time_); }
    // The pose at the current time, worked out on the first ask at that time.
    const SharedPose& sharedPose() const;

private:
    bool acceptsNumber(float value, const char* what) const;
    void keepClipTerms() {
        length_ = clip_->length();
        wrapMode_ = clip_->wrapMode();
    }

    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    // The clip's length and wrap mode, kept here for advance, which the crowd calls for every
    // reaction in every frame.
    double length_ = 0;
    WrapMode wrapMode_ = WrapMode::Once;
    // Double, so the crowd's loops keep their frame steps through a long session.
    double time_ = 0;
    float speed_ = 1;
    mutable SharedPose sharedPose_;
};

}  // namespace platform
