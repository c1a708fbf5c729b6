#include "ball/Crowd.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ModelPosing.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"

#include <algorithm>
#include <iterator>

namespace game {

void Crowd::add(platform::ClipPlayer& clips) {
    clips.setEnabled(false);
    waiting_.push_back(spectators_.size());
    spectators_.emplace_back(clips);
}

void Crowd::awake() { shown_ = platform::ModelPosing::isEnabled(engine()); }

void Crowd::update() {
    if (engine().activationVersion() != lookedAtActivations_) {
        lookedAtActivations_ = engine().activationVersion();
        lookAtModels();
    }
    drawReactions();
}

// A model is only shown or hidden by switching it on or off, so between switches the last look holds.
void Crowd::lookAtModels() {
    for (std::size_t i = 0; i < spectators_.size(); ++i)
        if (spectators_[i].lookAtModel() && spectators_[i].isReacting()) goOnAlone(i);
}

// The spectator leaves the followers of its reaction with a copy of its clip and time.
void Crowd::goOnAlone(std::size_t spectator) {
    const platform::ClipState* followed = spectators_[spectator].reaction();
    const auto shared = std::find_if(reactions_.begin(), reactions_.end(),
                                     [followed](const SharedReaction& reaction) { return &reaction.clip == followed; });
    const bool shown = spectators_[spectator].shown();
    if (shared->followers.size() == 1) {
        shared->shown = shown;
        return;
    }
    std::erase(shared->followers, spectator);
    SharedReaction& alone = addReaction(shared->clip, shown);
    alone.followers.push_back(spectator);
    spectators_[spectator].follow(&alone.clip);
}

Crowd::SharedReaction& Crowd::addReaction(const platform::ClipState& clip, bool shown) {
    if (ended_.empty()) return reactions_.emplace_back(SharedReaction{clip, {}, shown});
    reactions_.splice(reactions_.end(), ended_, ended_.begin());
    SharedReaction& reaction = reactions_.back();
    reaction.clip = clip;
    reaction.followers.clear();
    reaction.shown = shown;
    return reaction;
}

void Crowd::drawReactions() {
    if (waiting_.empty()) return;
    if (!waitingSorted_) std::sort(waiting_.begin(), waiting_.end());
    waitingSorted_ = true;
    platform::Random& draws = random();
    startedNow_.clear();
    stillWaiting_.clear();
    for (const std::size_t i : waiting_) {
        Spectator& spectator = spectators_[i];
        const platform::ClipState* modelClip = spectator.shown() ? spectator.drawReaction(draws) : nullptr;
        if (!modelClip) {
            stillWaiting_.push_back(i);
            continue;
        }
        SharedReaction& reaction = reactionStartedNow(*modelClip);
        reaction.followers.push_back(i);
        spectator.follow(&reaction.clip);
    }
    waiting_.swap(stillWaiting_);
}

// Started from the beginning, a clip's time is the same for every spectator whose model plays
// it at the same speed.
Crowd::SharedReaction& Crowd::reactionStartedNow(const platform::ClipState& modelClip) {
    for (SharedReaction* reaction : startedNow_)
        if (&reaction->clip.clip() == &modelClip.clip() && reaction->clip.speed() == modelClip.speed() &&
            reaction->clip.name() == modelClip.name())
            return *reaction;
    // Only shown spectators draw reactions.
    SharedReaction& reaction = addReaction(modelClip, true);
    reaction.clip.rewind();
    startedNow_.push_back(&reaction);
    return reaction;
}

void Crowd::lateUpdate() {
    if (shown_)
        for (const Spectator& spectator : spectators_) spectator.pose();
    moveReactions(clock().deltaTime());
}

// The followers of a reaction are all shown or all hidden: one switched goes on alone.
void Crowd::moveReactions(float gameSeconds) {
    for (auto reaction = reactions_.begin(); reaction != reactions_.end();) {
        if (!reaction->shown || reaction->clip.advance(gameSeconds)) {
            ++reaction;
            continue;
        }
        for (const std::size_t i : reaction->followers) {
            spectators_[i].follow(nullptr);
            waiting_.push_back(i);
        }
        waitingSorted_ = false;
        const auto next = std::next(reaction);
        ended_.splice(ended_.end(), reactions_, reaction);
        reaction = next;
    }
}

}  // namespace game
