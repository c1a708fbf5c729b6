#pragma once

#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

// Measurements the sound tests make on synthesised clips, as one would with an analyser.
namespace sound_analysis {

inline constexpr int rate = platform::AudioClip::defaultSampleRate;

// One channel of a clip as a plain signal.
inline std::vector<float> channelOf(const platform::AudioClip& clip, int channel) {
    std::vector<float> out;
    out.reserve(static_cast<std::size_t>(clip.frameCount()));
    for (int f = 0; f < clip.frameCount(); ++f) out.push_back(clip.samples()[f * clip.channels() + channel]);
    return out;
}

// Both channels averaged: what a mono speaker plays.
inline std::vector<float> mixDown(const platform::AudioClip& clip) {
    std::vector<float> out = channelOf(clip, 0);
    if (clip.channels() == 2) {
        const std::vector<float> right = channelOf(clip, 1);
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * (out[i] + right[i]);
    }
    return out;
}

inline double rms(const std::vector<float>& x, std::size_t from = 0, std::size_t to = ~std::size_t{0}) {
    to = std::min(to, x.size());
    if (to <= from) return 0.0;
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(x[i]) * x[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

inline double rmsOfSeconds(const std::vector<float>& x, double from, double to) {
    return rms(x, static_cast<std::size_t>(from * rate), static_cast<std::size_t>(to * rate));
}

// The spread of the steps from sample to sample: how far a signal normally jumps.
inline double rmsStep(const std::vector<float>& x) {
    double sum = 0.0;
    for (std::size_t i = 1; i < x.size(); ++i) sum += static_cast<double>(x[i] - x[i - 1]) * (x[i] - x[i - 1]);
    return std::sqrt(sum / static_cast<double>(x.size() - 1));
}

// Power of one frequency over a block of samples (Goertzel).
inline double powerAt(const float* x, int count, double frequency) {
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / rate);
    double s1 = 0.0, s2 = 0.0;
    for (int i = 0; i < count; ++i) {
        const double s = x[i] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return (s1 * s1 + s2 * s2 - coefficient * s1 * s2) / (static_cast<double>(count) * count);
}

// Power between lo and hi Hz: probed every 50 Hz over 10 ms blocks, whose 100 Hz wide
// bins cover the band without gaps.
inline double bandPower(const std::vector<float>& x, double lo, double hi) {
    constexpr int block = rate / 100;
    double total = 0.0;
    for (std::size_t start = 0; start + block <= x.size(); start += block)
        for (double f = lo; f <= hi; f += 50.0) total += powerAt(x.data() + start, block, f);
    return total;
}

// RMS over 10 ms steps.
inline std::vector<double> loudness(const std::vector<float>& x) {
    constexpr std::size_t step = rate / 100;
    std::vector<double> out;
    for (std::size_t start = 0; start + step <= x.size(); start += step) out.push_back(rms(x, start, start + step));
    return out;
}

// Stretches (start, end seconds) louder than `share` of the loudest 10 ms: the blasts of a
// whistle.
inline std::vector<std::pair<double, double>> loudSpans(const std::vector<float>& x, double share = 0.25) {
    const std::vector<double> level = loudness(x);
    const double threshold = share * *std::max_element(level.begin(), level.end());
    std::vector<std::pair<double, double>> spans;
    bool inside = false;
    for (std::size_t i = 0; i < level.size(); ++i) {
        const double t = static_cast<double>(i) / 100.0;
        if (level[i] > threshold && !inside) spans.emplace_back(t, t);
        if (level[i] > threshold) spans.back().second = t + 0.01;
        inside = level[i] > threshold;
    }
    return spans;
}

// Seconds into the sound of its loudest 10 ms.
inline double loudestMoment(const std::vector<float>& x) {
    const std::vector<double> level = loudness(x);
    return static_cast<double>(std::max_element(level.begin(), level.end()) - level.begin()) / 100.0;
}

}  // namespace sound_analysis
