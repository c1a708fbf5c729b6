#pragma once

#include "content/sounds/SoundBuffer.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace content {

// A sine for pure tones and partials; a saw for the buzz of voices.
enum class Waveform { Sine, Saw };

// A tone generator that keeps its phase from frame to frame, so its frequency may change
// smoothly while it sounds (a whistle's trill, a falling groan). The saw is band-limited at
// its jump, which keeps high voices free of aliasing whine. Inline, and with its phase in
// fixed point that wraps by itself, as the kit runs it tens of millions of times at start-up.
class Oscillator {
public:
    // phase in cycles, 0..1: where in its wave the tone starts.
    explicit Oscillator(Waveform waveform, double phase = 0.0);

    // This frame's value in [-1, 1]; then the phase moves on by one frame at `frequency` Hz,
    // which must stay below half the sample rate.
    float next(double frequency) {
        const auto step = static_cast<std::uint32_t>((frequency < 0.0 ? -frequency : frequency) * stepsPerHz);
        const float value = waveform_ == Waveform::Sine ? sineAt(phase_) : sawAt(step);
        phase_ += step;
        return value;
    }

    // sin(2π · cycles) from a table; cycles of either sign, as many as a long sound runs.
    static float sine(double cycles) {
        // A whole cycle, from a hair below zero, wraps to zero on the way to fixed point.
        return sineAt(static_cast<std::uint32_t>(static_cast<std::uint64_t>(partOfCycle(cycles) * wholeCycle)));
    }

    // How far into its cycle a phase is, 0..1; without a library call, as the synth asks often.
    static double partOfCycle(double cycles) {
        const double part = cycles - static_cast<double>(static_cast<long long>(cycles));
        return part < 0.0 ? part + 1.0 : part;
    }
    // cos(2π · cycles), the same wave a quarter cycle on.
    static float cosine(double cycles) { return sine(cycles + 0.25); }

private:
    static constexpr double wholeCycle = 4294967296.0;
    static constexpr double stepsPerHz = wholeCycle / SoundBuffer::sampleRate;
    static constexpr int tableBits = 12;
    static constexpr int fractionBits = 32 - tableBits;
    using Table = std::array<float, (1 << tableBits) + 1>;

    static const Table& sineTable() {
        static const Table table = [] {
            Table t{};
            for (std::size_t i = 0; i < t.size(); ++i)
                t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / (1 << tableBits)));
            return t;
        }();
        return table;
    }

    static float sineAt(std::uint32_t phase) {
        const std::uint32_t i = phase >> fractionBits;
        const float along = static_cast<float>(phase & ((1u << fractionBits) - 1)) * (1.0f / (1 << fractionBits));
        const Table& table = sineTable();
        return table[i] + (table[i + 1] - table[i]) * along;
    }

    float sawAt(std::uint32_t step) const {
        const double phase = phase_ / wholeCycle;
        return static_cast<float>(2.0 * phase - 1.0 - jumpCorrection(phase, step / wholeCycle));
    }

    // The correction that rounds off a jump of the wave within one frame of it (polyBLEP).
    static double jumpCorrection(double phase, double step) {
        if (phase < step) {
            const double t = phase / step;
            return t + t - t * t - 1.0;
        }
        if (phase > 1.0 - step) {
            const double t = (phase - 1.0) / step;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }

    Waveform waveform_;
    std::uint32_t phase_;
};

}  // namespace content
