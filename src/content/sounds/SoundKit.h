#pragma once

#include "platform/audio/AudioClip.h"

#include <memory>

namespace content {

// Every sound of the game, synthesised once when the kit is made and shared from then on:
// the audio manager's sources and the full-time sound take their clips from here. The same
// build makes the same samples on every run. The two loops end where they begin, so a
// looping source plays them without a seam.
class SoundKit {
public:
    using Clip = std::shared_ptr<const platform::AudioClip>;

    SoundKit();

    // Stereo, looping: the tune of the menus.
    const Clip& menuMusic() const { return menuMusic_; }
    // Stereo, looping: the stadium's murmur under a match.
    const Clip& crowd() const { return crowd_; }
    // A boot on the ball.
    const Clip& kick() const { return kick_; }
    // One short blast: the end of a half.
    const Clip& pauseWhistle() const { return pauseWhistle_; }
    // Two short blasts: the kick-off.
    const Clip& resumeWhistle() const { return resumeWhistle_; }
    // One long blast.
    const Clip& restartWhistle() const { return restartWhistle_; }
    // Stereo: the crowd erupting at a goal.
    const Clip& goalRoar() const { return goalRoar_; }
    // Stereo: the crowd's falling "ohh" at a miss.
    const Clip& missGroan() const { return missGroan_; }
    const Clip& buttonClick() const { return buttonClick_; }
    // The full-time whistle when a half's dialog comes up: three blasts, the last one long.
    const Clip& timeOver() const { return timeOver_; }

private:
    Clip menuMusic_;
    Clip crowd_;
    Clip kick_;
    Clip pauseWhistle_;
    Clip resumeWhistle_;
    Clip restartWhistle_;
    Clip goalRoar_;
    Clip missGroan_;
    Clip buttonClick_;
    Clip timeOver_;
};

}  // namespace content
