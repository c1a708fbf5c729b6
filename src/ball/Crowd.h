#pragma once

#include "ball/Spectator.h"
#include "platform/animation/ClipState.h"
#include "platform/core/Behaviour.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <span>
#include <vector>

namespace platform {
class ClipPlayer;
}

namespace game {

// The whole crowd as one behaviour: in update every spectator without a reaction, in the
// order they joined, draws its next one; in late update every shown spectator is posed (where
// something looks at the models) and the reactions are moved on, as each spectator's clip
// player would have done.
//
// Spectators who start the same clip in the same frame share its time until it ends, so a
// frame costs a step per reaction under way rather than per spectator; one who is shown or
// hidden meanwhile goes on with a time of its own, as only shown spectators' clips move on.
class Crowd : public platform::Behaviour {
public:
    // Takes a spectator's model on: its clip player is switched off and only shows the poses.
    // The model stays as long as the crowd (it is one of the crowd's children).
    void add(platform::ClipPlayer& clips);
    std::span<const Spectator> spectators() const { return spectators_; }

    void awake() override;
    void update() override;
    void lateUpdate() override;

private:
    // One clip under way and the spectators (by their place in spectators_) who follow it,
    // all shown or all hidden, as `shown` says, so that moving the reactions on looks at no
    // spectator.
    struct SharedReaction {
        platform::ClipState clip;
        std::vector<std::size_t> followers;
        bool shown = true;
    };

    void lookAtModels();
    void goOnAlone(std::size_t spectator);
    void drawReactions();
    SharedReaction& reactionStartedNow(const platform::ClipState& modelClip);
    SharedReaction& addReaction(const platform::ClipState& clip, bool shown);
    void moveReactions(float gameSeconds);

    std::vector<Spectator> spectators_;
    // In a list, so that a reaction stays where its followers point at it.
    std::list<SharedReaction> reactions_;
    // Reactions that have ended, taken again for new ones with the room of their names and
    // followers, so that a crowd under way allocates nothing.
    std::list<SharedReaction> ended_;
    // This frame's new reactions, for the spectators who draw the same clip after them.
    std::vector<SharedReaction*> startedNow_;
    // The spectators without a reaction, in the order they joined once sorted.
    std::vector<std::size_t> waiting_;
    std::vector<std::size_t> stillWaiting_;
    bool waitingSorted_ = true;
    std::uint64_t lookedAtActivations_ = 0;
    bool shown_ = true;
};

}  // namespace game
