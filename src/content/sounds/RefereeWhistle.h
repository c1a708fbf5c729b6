#pragma once

#include "content/sounds/SoundBuffer.h"
#include "platform/core/Random.h"

#include <cstdint>
#include <initializer_list>

namespace content {

// The referee's pea whistle: a bright tone near 2.7 kHz, warbled by the pea spinning in the
// chamber and roughened by the breath behind it.
class RefereeWhistle {
public:
    explicit RefereeWhistle(std::uint64_t seed);

    // Blasts of the given lengths in seconds, one breath apart.
    SoundBuffer blow(std::initializer_list<double> blastSeconds);

private:
    SoundBuffer blast(double seconds);

    platform::Random random_;
    std::uint64_t noiseSeed_;
};

}  // namespace content
