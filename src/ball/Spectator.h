#pragma once

#include "match/ClipNames.h"
#include "platform/core/Behaviour.h"

#include <array>
#include <string>

namespace platform {
class ClipPlayer;
}

namespace game {

// One of the crowd: whenever its reaction has ended it picks another at random, the same
// one as likely as any. A reaction that loops never ends and is never replaced.
class Spectator : public platform::Behaviour {
public:
    static constexpr std::array<const char*, 6> reactions{
        CrowdClipNames::idle,       CrowdClipNames::applause,  CrowdClipNames::applauseOverhead,
        CrowdClipNames::armsUpHops, CrowdClipNames::scarfWave, CrowdClipNames::armPumps};

    // The reaction last started. Every name fits the string's own buffer, so a new pick
    // allocates nothing.
    std::string currentAnimation = CrowdClipNames::idle;

    void awake() override;
    void update() override;

private:
    platform::ClipPlayer* clips_ = nullptr;
};

}  // namespace game
