#pragma once

#include "content/sounds/Biquad.h"
#include "content/sounds/NoiseSource.h"
#include "content/sounds/SoundBuffer.h"

#include <cstdint>

namespace content {

// Struck sounds: a boot on a ball, the menu band's drums, a clap, a click.
class Percussion {
public:
    explicit Percussion(std::uint64_t seed) : noise_(seed) {}

    // A tone whose pitch falls quickly from fromHz toward toHz while it dies away over
    // `seconds`: the body of a drum, or of a ball taking a kick.
    static SoundBuffer thump(double fromHz, double toHz, double seconds);
    // Noise coloured by a filter, dying away over `decay` seconds: a hi-hat, a snare's
    // rattle, a clap, the slap of leather. Every burst is a new stretch of noise.
    SoundBuffer burst(Biquad colour, double decay);

private:
    NoiseSource noise_;
};

}  // namespace content
