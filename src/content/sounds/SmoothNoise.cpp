#include "content/sounds/SmoothNoise.h"

#include "content/sounds/SoundBuffer.h"

#include <cmath>

namespace content {

SmoothNoise::SmoothNoise(std::uint64_t seed, double cutoff)
    : noise_(seed), smoother_(cutoff, static_cast<double>(SoundBuffer::sampleRate) / stride),
      // A one-pole passing a share s of each step keeps s / (2 - s) of white noise's power.
      normaliser_(std::sqrt((2.0f - smoother_.share()) / smoother_.share())) {
    // Settles the smoother, so the first values already wander at full spread.
    const int settle = static_cast<int>(4.0f / smoother_.share());
    for (int i = 0; i < settle; ++i) to_ = smoother_.process(noise_.next()) * normaliser_;
    from_ = to_;
}

}  // namespace content
