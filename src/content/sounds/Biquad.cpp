/*
 * Turns a cutoff or centre frequency and a q into normalised coefficients for a second-order
 * filter, then runs copies of that filter over a buffer.
 */
#include "content/sounds/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

Biquad::Design Biquad::design(double frequency, double q) {
    // Kept clear of zero and of the Nyquist frequency, where the filter would stop being one.
    const double f = std::clamp(frequency, 1.0, 0.49 * SoundBuffer::sampleRate);
    const double w = 2.0 * std::numbers::pi * f / SoundBuffer::sampleRate;
    // The floor on q avoids dividing by zero; a quarter of the sample rate with q 0.5 gives cosine
    // 0, alpha 1.
    return {std::cos(w), std::sin(w) / (2.0 * std::max(q, 0.05))};
}

// Dividing by a0 here spares process() a division per sample.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::lowPass(double cutoff, double q) {
    const auto [c, alpha] = design(cutoff, q);
    // Both coefficient sums come to 2 - 2c, so a steady level passes unchanged.
    return Biquad((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

Biquad Biquad::highPass(double cutoff, double q) {
    const auto [c, alpha] = design(cutoff, q);
    return Biquad((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

Biquad Biquad::bandPass(double centre, double q) {
    const auto [c, alpha] = design(centre, q);
    return Biquad(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::runOver(SoundBuffer& sound) const {
    for (int c = 0; c < sound.channels(); ++c) {
        // A copy per channel keeps one channel's state out of the next.
        Biquad filter = *this;
        for (int f = 0; f < sound.frameCount(); ++f) sound.at(f, c) = filter.process(sound.at(f, c));
    }
}

}  // namespace content
