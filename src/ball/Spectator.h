#pragma once

#include "match/ClipNames.h"
#include "platform/animation/ClipState.h"

#include <array>
#include <cstddef>
#include <optional>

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
// A reaction keeps its own copy of its clip's time, moved on as the clip player would move
// it; the model's clip player only shows it, when something looks at the models.
class Spectator {
public:
    static constexpr std::array<const char*, 6> reactions{
        CrowdClipNames::idle,       CrowdClipNames::applause,  CrowdClipNames::applauseOverhead,
        CrowdClipNames::armsUpHops, CrowdClipNames::scarfWave, CrowdClipNames::armPumps};

    explicit Spectator(platform::ClipPlayer& clips);

    // In the update phase: a spectator whose reaction has ended draws the next one.
    void react(platform::Random& random);
    // In the late-update phase, first: poses the model at the reaction's time.
    void pose() const;
    // In the late-update phase, then: moves the reaction on, ending a once clip at its end.
    void move(float gameSeconds);

    // The reaction last started; "Idle" before the first.
    const char* currentAnimation() const { return reactions[current_]; }
    bool isReacting() const { return reaction_.has_value(); }
    // The current reaction's clip and time; nothing while none plays.
    const platform::ClipState* reaction() const { return reaction_ ? &*reaction_ : nullptr; }
    platform::ClipPlayer& clips() const { return *clips_; }

private:
    platform::ClipPlayer* clips_;
    platform::GameObject* object_;
    std::size_t current_ = 0;
    // Whether the model was shown when the frame's update looked, which the late update
    // goes by too: one look at the model a frame.
    bool shown_ = false;
    std::optional<platform::ClipState> reaction_;
};

}  // namespace game
