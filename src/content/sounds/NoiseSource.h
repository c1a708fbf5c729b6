#pragma once

#include <cstdint>

namespace content {

// White noise from a fixed seed: the same hiss on every run. A small xorshift generator of
// its own, as the kit draws tens of millions of noise samples at start-up and the game's
// Random is built for a handful of draws per frame.
class NoiseSource {
public:
    explicit NoiseSource(std::uint64_t seed) : state_(seed == 0 ? 0x9e3779b97f4a7c15ull : seed) {}

    // Uniform in [-1, 1).
    float next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        const std::uint64_t bits = (state_ * 0x2545f4914f6cdd1dull) >> 40;
        return static_cast<float>(bits) * (2.0f / 16777216.0f) - 1.0f;
    }

private:
    std::uint64_t state_;
};

}  // namespace content
