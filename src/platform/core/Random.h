#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The game's one random source. Seeded, it repeats itself exactly, which is what makes
// a headless match with --seed N print the same report every time.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x70c4) : engine_(seed) {}

    void seed(std::uint64_t s) { engine_.seed(s); }
    // An integer from lo to hi, both included ("a random integer from 0 to 5").
    int rangeInclusive(int lo, int hi);
    // An integer from lo up to but not including hi (a random index into n things: 0, n).
    int rangeExclusive(int lo, int hi);
    // A real number from lo to hi.
    float range(float lo, float hi);
    // A real number in [0, 1].
    float value() { return range(0.0f, 1.0f); }

private:
    std::uint64_t next() { return engine_(); }
    // A uniform integer in [0, n) without the bias of a plain modulo. Written out rather than
    // taken from <random>'s distributions, whose results differ between standard libraries.
    std::uint64_t below(std::uint64_t n);

    std::mt19937_64 engine_;
};

}  // namespace platform
