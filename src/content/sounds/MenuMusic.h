#pragma once

#include "content/sounds/Instrument.h"
#include "content/sounds/Percussion.h"
#include "content/sounds/SoundBuffer.h"

#include <cstdint>
#include <map>
#include <tuple>

namespace content {

// The menus' tune: eight cheerful bars in D major (I-V-vi-IV, then I-V-IV-V leading home)
// with pad, off-beat keys, a bouncing bass, a whistled melody with an echo and a light drum
// kit. Stereo. Notes that ring past the last bar carry on over the first, so it loops
// without a seam.
class MenuMusic {
public:
    static constexpr int beatsPerMinute = 112;
    static constexpr int beatsPerBar = 4;
    static constexpr int bars = 8;

    explicit MenuMusic(std::uint64_t seed);

    SoundBuffer render();

private:
    static double secondsOf(double beats);
    static int frameOfBeat(double beat);
    // The sound of a note; a tune repeats its notes, so each is synthesised only once.
    const SoundBuffer& note(const Instrument& instrument, double frequency, double beats);
    // A note of `instrument` from `beat` for `beats`, wrapping past the end onto the start.
    void play(SoundBuffer& song, const Instrument& instrument, double frequency, double beat, double beats, float gain,
              float pan);
    void addDrums(SoundBuffer& song);
    void addBass(SoundBuffer& song);
    void addHarmony(SoundBuffer& song);
    void addMelody(SoundBuffer& song);

    Percussion drums_;
    Instrument pad_, keys_, bass_, whistle_;
    std::map<std::tuple<const Instrument*, double, double>, SoundBuffer> notes_;
};

}  // namespace content
