/*
 * Turns raw 64-bit draws into bounded integers and floats; both integer ranges end in below, which
 * redraws instead of folding an uneven tail.
 */
#include "platform/core/Random.h"

#include <utility>

namespace platform {

std::uint64_t Random::below(std::uint64_t n) {
    if (n <= 1) return 0;
    // A multiple of n, so each remainder is equally likely: for n = 10 the six highest values are
    // redrawn.
    const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % n);
    std::uint64_t v;
    do v = next();
    while (v >= limit);
    return v % n;
}

int Random::rangeInclusive(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    // Widened first, as the full int range holds 2^32 values.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    return static_cast<int>(lo + static_cast<std::int64_t>(below(span)));
}

int Random::rangeExclusive(int lo, int hi) {
    if (hi <= lo) return lo;
    return rangeInclusive(lo, hi - 1);
}

float Random::range(float lo, float hi) {
    // 24 random bits fill a float's mantissa; dividing by 2^24 - 1 lets both ends occur.
    double unit = static_cast<double>(next() >> 40) / static_cast<double>((1u << 24) - 1);
    return static_cast<float>(lo + (hi - lo) * unit);
}

}  // namespace platform
