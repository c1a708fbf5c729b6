#pragma once

#include "match/ClipNames.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

namespace platform {
class ClipPlayer;
}

namespace game {

// A celebrating model: runs forward waving for most of its run clip, then spreads its arms
// and cheers on the spot until the celebration ends and puts it back where it stood.
class CelebratingPlayer : public platform::Behaviour {
public:
    static constexpr const char* runClip = CelebrationClipNames::runWaving;
    static constexpr const char* afterRunClip = CelebrationClipNames::armsSpread;
    static constexpr const char* cheerClip = CelebrationClipNames::fistPumps;
    static constexpr float runSpeed = 4.0f;
    // Share of the run clip during which the model moves.
    static constexpr float runUntil = 0.9f;

    // Where the model stood when the scene started it.
    platform::Vec3 startPosition;

    // Plays the run, then the two cheers one after the other.
    void celebrate();
    // Stops every clip and puts the model back where it stood.
    void backToStart();

    void awake() override;
    void start() override;
    // Runs forward while the run clip is in its first 90 %.
    void update() override;

private:
    bool isRunning() const;

    platform::ClipPlayer* clips_ = nullptr;
};

}  // namespace game
