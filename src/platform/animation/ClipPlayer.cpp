/*
 * Plays one clip at a time on a model's parts, with a queue of clips to follow. Names are turned
 * into indices, and states_ and parts_ grow together so that one index serves both. Each
 * lateUpdate poses the playing clip, then advances its time and starts the next queued clip if
 * nothing is playing; pose() instead applies a state handed in by the caller. What awake() finds
 * out decides whether all parts, only those that matter to tagged parts, or none are posed.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/animation/ModelPosing.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <bit>

namespace platform {

namespace {
// Room for the longest chain the game queues (a celebration's three clips) and more, so
// queuing does not allocate during play.
constexpr std::size_t usualQueueLength = 8;

// Parts that kept a new object's tag are not looked up by the game.
bool isTagged(const Transform& part) { return part.gameObject().tag() != GameObject::untagged; }

// Searches the whole tree below the model, but the model's own tag does not count, so a caller
// that cares about it tests it separately.
bool hasTaggedPart(const Transform& model) {
    for (const Transform* part : model.children())
        if (isTagged(*part) || hasTaggedPart(*part)) return true;
    return false;
}
}  // namespace

ClipPlayer::ClipPlayer() { queue_.reserve(usualQueueLength); }

void ClipPlayer::addClip(std::string name, std::shared_ptr<const AnimationClip> clip) {
    if (!clip) {
        Log::error("clip '" + name + "' added to " + gameObject().name() + " has no clip data; not added");
        return;
    }
    if (const int existing = indexOf(name); existing != none) {
        Log::warning("clip '" + name + "' on " + gameObject().name() + " replaced by a second clip of that name");
        states_[existing].replaceClip(std::move(clip));
        // The old entries point at tracks of the replaced clip, so they are dropped and the parts
        // are looked up afresh.
        parts_[existing] = ClipParts{};
        return;
    }
    states_.emplace_back(std::move(name), std::move(clip));
    parts_.emplace_back();
}

bool ClipPlayer::hasClip(std::string_view name) const { return indexOf(name) != none; }

// A handful of short names, walked in order; what the game asks about many times a frame it
// asks through KnownClips, which looks each name up once.
int ClipPlayer::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name() == name) return static_cast<int>(i);
    return none;
}

int ClipPlayer::knownIndexOf(std::string_view name) const {
    const int index = indexOf(name);
    if (index == none && unknownClips_.firstReport(name))
        Log::warning(gameObject().name() + " has no animation clip named '" + std::string(name) + "'");
    return index;
}

// The crowd shows a model the same clip frame after frame, so the clip last shown is asked first.
int ClipPlayer::shownIndexOf(std::string_view name) {
    if (lastShown_ != none && states_[lastShown_].name() == name) return lastShown_;
    const int index = knownIndexOf(name);
    if (index != none) lastShown_ = index;
    return index;
}

ClipState* ClipPlayer::state(std::string_view name) { return stateAt(knownIndexOf(name)); }

void ClipPlayer::play(std::string_view name) { playAt(knownIndexOf(name)); }

void ClipPlayer::playAt(int place) {
    if (place == none) return;
    // The queue is dropped even when this clip is already playing; the clip itself then carries on
    // from where it is instead of restarting.
    queue_.clear();
    if (playing_ != place) startPlaying(place);
}

void ClipPlayer::playQueued(std::string_view name) {
    const int index = knownIndexOf(name);
    if (index == none) return;
    if (!isPlaying()) {
        startPlaying(index);
        return;
    }
    queue_.push_back(index);
}

void ClipPlayer::stop() {
    queue_.clear();
    stopPlaying();
}

void ClipPlayer::stop(std::string_view name) {
    const int index = knownIndexOf(name);
    if (index == none) return;
    // Removes each queued turn of the clip: stopping 2 in a queue of 2, 5, 2 leaves 5. If the clip
    // was playing, the next advance starts what is left.
    std::erase(queue_, index);
    if (playing_ == index)
        stopPlaying();
    else
        states_[index].rewind();
}

bool ClipPlayer::isPlaying(std::string_view name) const { return isPlayingAt(knownIndexOf(name)); }

void ClipPlayer::startPlaying(int index) {
    // Rewinds the clip being left, so that it begins from its start when it is next played.
    stopPlaying();
    playing_ = index;
    playingState_ = &states_[index];
}

void ClipPlayer::stopPlaying() {
    if (playing_ == none) return;
    playingState_->rewind();
    playing_ = none;
    playingState_ = nullptr;
}

void ClipPlayer::awake() {
    posesEveryPart_ = ModelPosing::isEnabled(engine());
    // Tags are read once, here, so a part tagged later does not change what is posed.
    posesSomePart_ = posesEveryPart_ || hasTaggedPart(transform());
}

void ClipPlayer::lateUpdate() {
    // Posing comes before the time moves on, so a freshly rewound clip shows its first pose before
    // any time is added.
    if (playing_ != none) applyPose(playing_, *playingState_);
    advance(clock().deltaTime());
}

void ClipPlayer::pose(const ClipState& shown) {
    // The given state supplies the time and its name picks this player's own parts, so it need not
    // be one of states_.
    const int index = shownIndexOf(shown.name());
    if (index == none) return;
    // The shared pose is of the shown state's clip, and of every track, which pays only where
    // every part is posed.
    if (posesEveryPart_ && &states_[index].clip() == &shown.clip())
        applySharedPose(index, shown);
    else
        applyPose(index, shown);
}

void ClipPlayer::applyPose(int index, const ClipState& shown) {
    if (!posesSomePart_) return;
    ClipParts& found = partsOf(index);
    if (!posesEveryPart_ && found.tagged.empty()) return;
    const float t = shown.sampleTime();
    if (posesEveryPart_) {
        for (PosedPart& posed : found.parts) posePart(posed, t);
        return;
    }
    for (std::size_t i : found.tagged) posePart(found.parts[i], t);
}

void ClipPlayer::applySharedPose(int index, const ClipState& shown) {
    const ClipParts& found = partsOf(index);
    if (found.parts.empty()) return;
    // The shared pose is read by track index, which fits only because pose() has checked that both
    // states use the same clip.
    const SharedPose& pose = shown.sharedPose();
    for (const PosedPart& posed : found.parts) place(posed, pose.track(posed.trackIndex));
}

void ClipPlayer::lookUpParts(int index, ClipParts& found) {
    // Set whether or not any part is found, so an empty result differs from a lookup not yet done.
    found.lookedUp = true;
    const ClipState& s = states_[index];
    const std::deque<AnimationTrack>& tracks = s.clip().tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const AnimationTrack& track = tracks[i];
        Transform* part = transform().findDeep(track.nodeName());
        if (!part) {
            if (missingParts_.firstReport(track.nodeName()))
                Log::warning("clip '" + s.name() + "' moves a part '" + track.nodeName() + "' that " +
                             gameObject().name() + " does not have");
            continue;
        }
        // A tagged part sits where its parents put it, so they are posed with it.
        if (isTagged(*part) || hasTaggedPart(*part)) found.tagged.push_back(found.parts.size());
        // This entry takes the index just stored in tagged. An index stays right when the list
        // grows, where a pointer might not.
        PosedPart& posed = found.parts.emplace_back();
        posed.track = &track;
        // Tracks without a part are skipped, so the two positions can differ: if track 1 has no
        // part, track 2 lands in parts[1].
        posed.trackIndex = i;
        posed.part = part;
    }
}

void ClipPlayer::posePart(PosedPart& posed, float time) {
    // An unchanged time reuses the stored pose. Comparing bits makes 0.0 and -0.0 differ, which
    // costs only another sample.
    const auto timeBits = std::bit_cast<std::uint32_t>(time);
    if (!posed.sampled || posed.sampledTimeBits != timeBits) {
        posed.track->sample(time, posed.cursor, posed.pose);
        posed.sampled = true;
        posed.sampledTimeBits = timeBits;
    }
    // Placed even when the sample is reused, since another clip may have moved the part in
    // between.
    place(posed, posed.pose);
}

void ClipPlayer::place(const PosedPart& posed, const PartPose& pose) {
    // A track sets only the kinds it has keys for, so the part keeps its own rotation or position
    // for the other.
    if (posed.track->hasRotation()) posed.part->setLocalRotation(pose.rotation);
    if (posed.track->hasPosition()) posed.part->setLocalPosition(pose.position);
}

void ClipPlayer::advance(float gameSeconds) {
    // A false result means the clip has ended. Seconds left over are not passed on, so a queued
    // clip starts without them.
    if (playing_ != none && !playingState_->advance(gameSeconds)) {
        playing_ = none;
        playingState_ = nullptr;
    }
    if (playing_ == none) startNextQueued();
}

void ClipPlayer::startNextQueued() {
    if (queue_.empty()) return;
    const int next = queue_.front();
    queue_.erase(queue_.begin());
    startPlaying(next);
}

}  // namespace platform
