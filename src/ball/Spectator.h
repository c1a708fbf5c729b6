#pragma once

#include "match/ClipNames.h"

#include <array>
#include <cstddef>

namespace platform {
class ClipPlayer;
class ClipState;
class Random;
}  // namespace platform

namespace game {

// One of the crowd: whenever its reaction has ended it picks another at random, the same
// one as likely as any. A reaction that loops never ends and is never replaced. The Crowd
// keeps every spectator reacting and moving, so that 345 of them cost one behaviour.
class Spectator {
public:
    static constexpr std::array<const char*, 6> reactions{
        CrowdClipNames::idle,       CrowdClipNames::applause,  CrowdClipNames::applauseOverhead,
        CrowdClipNames::armsUpHops, CrowdClipNames::scarfWave, CrowdClipNames::armPumps};

    explicit Spectator(platform::ClipPlayer& clips) : clips_(&clips) {}

    // In the update phase: a spectator whose reaction has ended draws the next one.
    void react(platform::Random& random);
    // In the late-update phase: poses the model and moves its clip on.
    void move(float gameSeconds);

    // The reaction last started; "Idle" before the first.
    const char* currentAnimation() const { return reactions[current_]; }
    bool isReacting() const;
    platform::ClipPlayer& clips() const { return *clips_; }

private:
    platform::ClipPlayer* clips_;
    std::size_t current_ = 0;
    // The clip of the current reaction, so that asking whether it still plays compares no names.
    const platform::ClipState* currentClip_ = nullptr;
};

}  // namespace game
