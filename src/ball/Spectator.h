#pragma once

#include "match/ClipNames.h"
#include "platform/animation/ClipState.h"

#include <array>
#include <cstddef>

namespace platform {
class ClipPlayer;
class GameObject;
class Random;
}  // namespace platform

namespace game {

// One of the crowd: whenever its reaction has ended it picks another at random, the same
// one as likely as any. A reaction that loops never ends and is never replaced. The Crowd
// keeps every spectator reacting and moving, so that hundreds of them cost one behaviour.
//
// A reaction's clip time is kept by the crowd, moved on as the clip player would move it and
// shared by every spectator who started the same clip in the same frame; the model's clip
// player only shows it, when something looks at the models.
class Spectator {
public:
    static constexpr std::array<const char*, 6> reactions{
        CrowdClipNames::idle,       CrowdClipNames::applause,  CrowdClipNames::applauseOverhead,
        CrowdClipNames::armsUpHops, CrowdClipNames::scarfWave, CrowdClipNames::armPumps};

    explicit Spectator(platform::ClipPlayer& clips);

    // Takes in whether the model is shown, as the crowd's update found it; true when that changed.
    bool lookAtModel();
    // Whether the model was shown when the crowd's update last looked, which the rest of the
    // frame goes by too.
    bool shown() const { return shown_; }
    // Picks the next reaction; gives the model's clip for it, none when the model lacks it.
    const platform::ClipState* drawReaction(platform::Random& random);
    // The reaction's clip and time from now on, as the crowd keeps it; none when it has ended.
    void follow(const platform::ClipState* reaction) { reaction_ = reaction; }
    // Poses the model at the reaction's time.
    void pose() const;

    // The reaction last started; "Idle" before the first.
    const char* currentAnimation() const { return reactions[current_]; }
    bool isReacting() const { return reaction_ != nullptr; }
    // The current reaction's clip and time; nothing while none plays.
    const platform::ClipState* reaction() const { return reaction_; }
    platform::ClipPlayer& clips() const { return *clips_; }

private:
    platform::ClipPlayer* clips_;
    platform::GameObject* object_;
    std::size_t current_ = 0;
    // The model's clip for each reaction, once it has been found: a clip keeps its state while
    // the model lives, so the names are not walked at every draw. One the model lacks is asked
    // for again at each draw, as it may be added later.
    std::array<const platform::ClipState*, reactions.size()> reactionClips_{};
    bool shown_ = false;
    const platform::ClipState* reaction_ = nullptr;
};

}  // namespace game
